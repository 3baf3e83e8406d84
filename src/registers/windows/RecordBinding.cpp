/*
 * Binds widgets of a register window to fields of one ClientDataset, each as a Control holding a
 * function that reads the widget's value and one that shows a field value. Every dataset signal
 * that can change what is shown runs refresh, which shows the current row in each control. A user
 * edit runs writeFrom, which writes that widget's value to the row at once while the row is being
 * edited or inserted. A value that throws Error leaves its control pending and skipped by refresh
 * during the edit, until store writes all controls and reports the first refusal.
 */
#include "registers/windows/RecordBinding.h"

#include "util/MessageService.h"
#include "db/ClientDataset.h"
#include "registers/windows/DateFieldEdit.h"
#include "util/Error.h"
#include "util/windows/ControlMarks.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace kvbzu {

namespace {

QString displayText(const QVariant& value)
{
    if (value.isNull())
        return QString();
    // Dates show as day/month/four-digit year; other types use QVariant's own text.
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return value.toString();
}

} // namespace

QVariant RecordBinding::currentValue(const QString& field) const
{
    // A field the dataset does not have shows as null.
    return dataset_.fieldIndex(field) < 0 ? QVariant() : dataset_.value(field);
}

RecordBinding::RecordBinding(ClientDataset& dataset, QObject* parent) : QObject(parent), dataset_(dataset)
{
    connect(&dataset_, &ClientDataset::reset, this, &RecordBinding::refresh);
    connect(&dataset_, &ClientDataset::currentRowChanged, this, &RecordBinding::refresh);
    connect(&dataset_, &ClientDataset::rowChanged, this, &RecordBinding::refresh);
    connect(&dataset_, &ClientDataset::rowRemoved, this, &RecordBinding::refresh);
    connect(&dataset_, &ClientDataset::stateChanged, this, &RecordBinding::refresh);
}

void RecordBinding::add(Control control)
{
    controls_.append(std::move(control));
    Control& added = controls_.last();
    // The new control shows the current row at once, so binding after the dataset is open needs no
    // separate refresh.
    added.show(currentValue(added.field));
}

void RecordBinding::bind(QLineEdit* edit, const QString& field)
{
    bindToField(edit, field);
    add({edit, field, [edit] { return QVariant(edit->text()); },
         [edit](const QVariant& value) {
             // The text is set only when it differs, so a refresh showing the same value leaves
             // the edit as the user left it.
             if (edit->text() != displayText(value))
                 edit->setText(displayText(value));
         }});
    // textEdited fires only on user edits, not on setText, so showing a row never writes back to
    // it.
    connect(edit, &QLineEdit::textEdited, this, [this, edit] { writeFrom(edit); });
}

void RecordBinding::bind(DateFieldEdit* date, const QString& field)
{
    bindToField(date->lineEdit(), field);
    add({date, field,
         [date]() -> QVariant {
             // A blank date stores null; a date typed halfway throws Error, which write turns into
             // a pending control.
             if (date->isBlank())
                 return QVariant();
             if (!date->date().isValid())
                 throw Error(QStringLiteral("'%1' não é uma data válida!").arg(date->text()));
             return date->date();
         },
         [date](const QVariant& value) { date->setDate(value.isNull() ? QDate() : value.toDate()); }});
    connect(date, &DateFieldEdit::edited, this, [this, date] { writeFrom(date); });
}

void RecordBinding::bind(QComboBox* combo, const QString& field, const QStringList& codes)
{
    bindToField(combo, field);
    add({combo, field,
         [combo, codes]() -> QVariant {
             const int index = combo->currentIndex();
             // An index outside codes, such as -1 for no choice, stores null.
             return index >= 0 && index < codes.size() ? QVariant(codes.at(index)) : QVariant();
         },
         [combo, codes](const QVariant& value) {
             // Null, or a code not found in codes, leaves no item selected (index -1).
             combo->setCurrentIndex(value.isNull() ? -1 : int(codes.indexOf(value.toString())));
         }});
    connect(combo, &QComboBox::activated, this, [this, combo] { writeFrom(combo); });
}

void RecordBinding::bind(QLabel* label, const QString& field)
{
    // There is no value function, so store skips the label and no user signal writes from it.
    add({label, field, {}, [label](const QVariant& value) { label->setText(displayText(value)); }});
}

bool RecordBinding::editing() const
{
    return dataset_.state() == DatasetState::Edit || dataset_.state() == DatasetState::Insert;
}

void RecordBinding::writeFrom(QWidget* widget)
{
    // Outside an edit or insert, typing changes only the control.
    if (!editing())
        return;
    // The control being typed into keeps its text as typed while its value
    // goes to the row.
    writing_ = widget;
    for (Control& control : controls_) {
        if (control.widget == widget)
            write(control);
    }
    writing_ = nullptr;
}

std::optional<QString> RecordBinding::write(Control& control)
{
    try {
        const QVariant value = control.value();
        // pending is cleared before setValue and set again if either the read or setValue throws
        // Error.
        control.pending = false;
        dataset_.setValue(control.field, value);
    } catch (const Error& error) {
        control.pending = true;
        return error.message();
    }
    return std::nullopt;
}

bool RecordBinding::store(MessageService& messages)
{
    // When the row is not being edited there is nothing to store, and the result is true.
    if (!editing())
        return true;
    // Every control holds what is to be stored: none is shown the row
    // again until all were written.
    const QScopedValueRollback<bool> storing(showing_, true);
    for (Control& control : controls_) {
        if (!control.value)
            continue;
        // The first refused control stops the loop, so the controls after it are not written.
        if (const std::optional<QString> refusal = write(control)) {
            messages.error(*refusal);
            control.widget->setFocus();
            return false;
        }
    }
    return true;
}

void RecordBinding::refresh()
{
    // A refresh reached from inside another, or from dataset signals raised by a store's writes,
    // returns at once.
    if (showing_)
        return;
    showing_ = true;
    // While editing, a pending control keeps its half-typed text. Once the edit ends, every
    // control is shown the row and its pending mark is cleared.
    const bool keepPending = editing();
    for (Control& control : controls_) {
        // The widget being typed into (writing_) also keeps its text as typed.
        if (control.widget == writing_ || (keepPending && control.pending))
            continue;
        control.pending = false;
        control.show(currentValue(control.field));
    }
    showing_ = false;
}

} // namespace kvbzu
