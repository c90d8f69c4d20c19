// SPDX-License-Identifier: GPL-3.0-or-later
// The translator hook and the filling of patterns.
#include "exercise/translator.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>

namespace {

// One pointer for the whole process, with no lock around it; while it is null, translated() starts
// from the French text itself.
Translator current = nullptr;

// The table installed last, each text's forms by its context and source.
std::map<std::pair<std::string, std::string>, std::vector<std::string>> &table()
{
    static std::map<std::pair<std::string, std::string>, std::vector<std::string>> texts;
    return texts;
}

std::string fromTable(const char *context, const char *text, int number)
{
    const auto found = table().find({context, text});
    if (found == table().end() || found->second.empty())
        return text;
    const std::vector<std::string> &forms = found->second;
    const std::size_t form = number >= 0 && number != 1 ? 1 : 0;
    return forms[std::min(form, forms.size() - 1)];
}

} // namespace

void useTranslationTable(std::vector<TranslatedText> texts)
{
    table().clear();
    for (TranslatedText &text : texts)
        table()[{std::move(text.context), std::move(text.source)}] = std::move(text.forms);
    setTranslator(table().empty() ? nullptr : &fromTable);
}

void setTranslator(Translator translator)
{
    current = translator;
}

bool hasTranslator()
{
    return current != nullptr;
}

std::string translated(const char *context, const char *text, int number)
{
    std::string translated = current ? current(context, text, number) : text;
    // A negative number, the default, means no count: any "%n" stays in the text.
    if (number < 0)
        return translated;
    const std::string digits = std::to_string(number);
    for (std::size_t at = translated.find("%n"); at != std::string::npos; at = translated.find("%n", at)) {
        translated.replace(at, 2, digits);
        // With 12, "%n cases" becomes "12 cases" and the search resumes at index 2, after the
        // digits.
        at += digits.size();
    }
    return translated;
}

std::string fill(const std::string &pattern, std::initializer_list<std::string> values)
{
    const std::vector<std::string> v(values);
    std::string filled;
    // One pass: a value that holds "%2" is not filled in again.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // One digit only: "%12" gives the first value, then "2". A marker without a value, as "%3"
        // with two values, is copied unchanged.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && std::size_t(next - '1') < v.size()) {
            filled += v[std::size_t(next - '1')];
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}
