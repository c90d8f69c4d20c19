// SPDX-License-Identifier: GPL-3.0-or-later
// What a program tells whoever looks after the computer, not the child: on
// the standard error output, and on Windows in the Application event log,
// where a log reader finds it under the program's name.
#pragma once

#include <QString>

#include <functional>

namespace SystemLog {

void warning(const QString &source, const QString &text);

// While a handler is set, warning() hands it the source and text instead,
// so that a test reads what would be logged.
using Handler = std::function<void(const QString &source, const QString &text)>;
void setHandler(Handler handler);

} // namespace SystemLog
