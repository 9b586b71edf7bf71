/*
 * Draws a progress bar on standard error and condenses the problems of an import or export into a
 * few lines there. The bar works through an observer, which the constructor sets in the status and
 * the destructor takes away. The two error printers first group places by message in an ordered
 * map, which Print then writes out.
 */
#include "Console.hpp"

#include <algorithm>
#include <iostream>
#include <map>

#ifdef _WIN32
#include <io.h>
#define isatty _isatty
#else
#include <unistd.h>
#endif

using namespace orvek;

namespace {

constexpr std::size_t kBarWidth = 40;
constexpr std::size_t kMostLines = 10;

bool IsTerminal()
{
    constexpr int kStandardError = 2;
    return isatty(kStandardError) != 0;
}

//! For each message, the places that it concerns.
using Messages = std::map<Base_UTF16String, std::vector<Base_UTF16String>>;

void Print(const char* kind, const Messages& messages)
{
    std::size_t lines = 0;
    for (const auto& [text, places] : messages) {
        // With 12 messages, ten are printed in full and the eleventh turn writes "and 2 others"
        // and stops.
        if (++lines > kMostLines) {
            std::cerr << kind << ": and " << messages.size() - kMostLines << " others\n";
            return;
        }

        // The callers create an entry only by adding a place to it, so the list has a smallest
        // element to point at.
        const Base_UTF16String& first = *std::min_element(places.begin(), places.end());
        std::cerr << kind << ": " << text << (first.IsEmpty() ? first : " (" + first + ")");
        if (places.size() > 1)
            std::cerr << ", " << places.size() << " times";
        std::cerr << '\n';
    }
}

} // namespace

ProgressBar::ProgressBar(const char* title, Base_ProgressStatus& status) : myStatus(status)
{
    if (!IsTerminal())
        return;

    status.SetObserver([title](double done) {
        // Half done gives 20 of 40 marks. The upper bound keeps the subtraction below from
        // wrapping around.
        const auto filled = std::min(static_cast<std::size_t>(done * kBarWidth), kBarWidth);
        std::cerr << "\r[" + std::string(filled, '#') + std::string(kBarWidth - filled, ' ') + "] " + title;
    });
}

ProgressBar::~ProgressBar()
{
    // The observer goes first, so that a later change of the status does not redraw the line
    // cleared below.
    myStatus.SetObserver({});
    if (IsTerminal())
        std::cerr << "\r\x1b[K";
}

void PrintImportErrors(const Base_RWInfo& info)
{
    Messages errors;
    for (const Base_ImportError& error : info.ImportErrors())
        errors[error.description].push_back(error.location.IsEmpty() ? error.context : error.location);
    Print("import error", errors);

    Messages files;
    for (const auto& missing : info.MissingExternalFiles())
        for (const Base_UTF16String& path : missing.paths)
            files[path].push_back(missing.element.Name());
    Print("missing file", files);
}

void PrintExportErrors(const Base_RWInfo& info)
{
    Messages errors;
    for (const Base_ExportError& error : info.ExportErrors())
        errors[error.description].push_back(error.context);
    Print("export error", errors);
}
