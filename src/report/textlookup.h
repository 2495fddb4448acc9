#pragma once

// The report in the reader's language. The report is built in English; a lookup given with the
// request turns each text a reader reads (the title, the labels, the table titles and headings,
// the texts in cells, the notes, the standards and the disclaimer) into the reader's language.
// Figures, units, names the user typed and file names stay as they are. Without a lookup the
// report is English, as built.

#include <functional>
#include <string>

#include "report/reportmodel.h"

namespace report
{

// Gives an English text of the report in the reader's language, or the text itself where it
// has no translation.
using TextLookup = std::function<std::string(const std::string &english)>;

// `english` through `lookUp`, or as it is without one.
std::string translated(const TextLookup &lookUp, const std::string &english);

// Every text of `report` a reader reads, through `lookUp`: what its renderers add themselves
// ("Notes", "Signature:") is looked up by them through the lookup the report keeps.
void translateReport(StationReport &report, const TextLookup &lookUp);

} // namespace report
