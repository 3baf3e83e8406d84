/*
 * Declares a factory and a record layout accessor for each of the four register files; each
 * factory hands back a new owned builder, each accessor a reference to a layout.
 */
#pragma once

// Files 38 to 41: the program's own registers.

#include "export/ExportFileBuilder.h"
#include "export/RecordLayout.h"

namespace kvbzu {

std::unique_ptr<ExportFileBuilder> makeAgentePoliticoFile();
std::unique_ptr<ExportFileBuilder> makeOrdenadorFile();
std::unique_ptr<ExportFileBuilder> makeGestorFile();
std::unique_ptr<ExportFileBuilder> makeDadosEstatisticosFile();

const RecordLayout& agentePoliticoLayout();
const RecordLayout& ordenadorLayout();
const RecordLayout& gestorLayout();
const RecordLayout& dadosEstatisticosLayout();

} // namespace kvbzu
