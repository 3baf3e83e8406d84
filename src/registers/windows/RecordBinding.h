#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace kvbzu {

class ClientDataset;
class DateFieldEdit;
class MessageService;

// The record fields of a register window, each bound to a field of the
// window's record dataset (and marked data-aware for the looks). The fields
// show the current row; while the row is being edited or inserted, what the
// user types is written to it at once. A value the field cannot take yet (a
// date typed halfway) stays in the control until store() reports it.
class RecordBinding : public QObject {
    Q_OBJECT
public:
    explicit RecordBinding(ClientDataset& dataset, QObject* parent = nullptr);

    void bind(QLineEdit* edit, const QString& field);
    void bind(DateFieldEdit* date, const QString& field);
    // A drop-down showing names and storing the code of the chosen item:
    // `codes` gives the code of each item, in item order.
    void bind(QComboBox* combo, const QString& field, const QStringList& codes);
    // A text shown read-only.
    void bind(QLabel* label, const QString& field);

    // Writes every field's value to the row being edited. The first value
    // its field cannot take is reported as an error, the focus goes to its
    // control, and the result is false: the edit stays open.
    bool store(MessageService& messages);

    // Shows the current row in every field.
    void refresh();

private:
    struct Control {
        QWidget* widget;
        QString field;
        std::function<QVariant()> value; // what the control holds, for its field; raises kvbzu::Error
        std::function<void(const QVariant&)> show; // shows a value of the field
        bool pending = false; // holds a value the field did not take yet
    };

    void add(Control control);
    bool editing() const;
    // The current row's value of a field; null while the dataset is closed.
    QVariant currentValue(const QString& field) const;
    // Writes the value of the control the user changed, while the row is
    // being edited.
    void writeFrom(QWidget* widget);
    // Writes one control's value. When its field cannot take it, the control
    // stays pending and the reason is returned.
    std::optional<QString> write(Control& control);

    ClientDataset& dataset_;
    QList<Control> controls_;
    // True while the controls are not to be shown the row: a refresh or a
    // store is under way.
    bool showing_ = false;
    QWidget* writing_ = nullptr;
};

} // namespace kvbzu
