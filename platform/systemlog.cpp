// SPDX-License-Identifier: GPL-3.0-or-later
// A program for Windows' desktop has no console: the event log is where its
// warnings can be read.
#include "platform/systemlog.h"

#include <cstdio>
#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

SystemLog::Handler &handler()
{
    static SystemLog::Handler instance;
    return instance;
}

} // namespace

namespace SystemLog {

void setHandler(Handler h)
{
    handler() = std::move(h);
}

void warning(const QString &source, const QString &text)
{
    if (const Handler &h = handler()) {
        h(source, text);
        return;
    }
    const QByteArray line = (source + QStringLiteral(": ") + text + QLatin1Char('\n')).toLocal8Bit();
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
#ifdef Q_OS_WIN
    // An unregistered source is logged all the same, its text given whole.
    if (HANDLE log = RegisterEventSourceW(nullptr, reinterpret_cast<LPCWSTR>(source.utf16()))) {
        const std::wstring message = text.toStdWString();
        LPCWSTR strings[] = {message.c_str()};
        ReportEventW(log, EVENTLOG_WARNING_TYPE, 0, 1, nullptr, 1, 0, strings, nullptr);
        DeregisterEventSource(log);
    }
#endif
}

} // namespace SystemLog
