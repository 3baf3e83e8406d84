#pragma once

#include <QDate>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace kvbzu {

// A date field of a register: "dd/mm/aaaa" typed into a masked field, or
// picked from a calendar opened by the button beside it. The field may stay
// empty (no date). The button follows the field: usable only while the field is.
class DateFieldEdit : public QWidget {
    Q_OBJECT
public:
    explicit DateFieldEdit(QWidget* parent = nullptr);

    QLineEdit* lineEdit() const { return edit_; }

    // The typed text as shown, "__/__/____" when empty.
    QString text() const;
    // True when no digit was typed.
    bool isBlank() const;
    // The date typed, or an invalid date when the field is blank or holds no date.
    QDate date() const;
    // Shows the date; an invalid date empties the field.
    void setDate(const QDate& date);

Q_SIGNALS:
    // The user typed in the field or picked a date.
    void edited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCalendar();

    QLineEdit* edit_;
    QToolButton* button_;
};

} // namespace kvbzu
