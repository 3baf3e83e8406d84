#pragma once

#include <QString>

class QObject;

namespace kvbzu {

// Tags of controls, read by the focus colouring and the read-only / edit looks
// (BloqueiaEdicao, LiberaEdicao). A control's tag is its dynamic property "tag".
inline constexpr int kTagExempt = 99;   // left alone by the focus colouring and the looks
inline constexpr int kTagSelector = 66; // selector: active only in the read-only look
inline constexpr int kTagEditOnly = 55; // button active only in the edit look

int tagOf(const QObject* control);
void setTag(QObject* control, int tag);

// A data-aware control shows and edits a field of the window's record; it is
// marked by its dynamic property "dataField" holding the field's name.
bool isDataAware(const QObject* control);
void bindToField(QObject* control, const QString& field);

// The flat buttons of a register window's command bar (Incluir, Alterar,
// Salvar, ...) are push buttons marked by the dynamic property "packButton";
// the looks switch them by their tag instead of their name.
bool isPackButton(const QObject* control);
void markAsPackButton(QObject* control);

} // namespace kvbzu
