#pragma once

class QWidget;

namespace kvbzu {

class Tdm;

// "Histórico" of the export window: the history of runs of the fiscal
// year; a file's record differences open from it, and from them a record in
// the field viewer, read from the copy the history keeps of that run's
// file. Returns when the history window is closed; a history that cannot be
// read is said in a message.
void showRunHistory(Tdm& dm, QWidget* parent);

} // namespace kvbzu
