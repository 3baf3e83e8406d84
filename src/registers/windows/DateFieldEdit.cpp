/*
 * Builds a date field from a masked line edit and a calendar button. The edit holds the text, and
 * date and setDate convert between that text and QDate in the dd/MM/yyyy format. Picking a day in
 * the popup calendar sets the text and emits edited, just as typing does through textEdited.
 */
#include "registers/windows/DateFieldEdit.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

namespace kvbzu {

namespace {

const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

} // namespace

DateFieldEdit::DateFieldEdit(QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), button_(new QToolButton(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    edit_->setObjectName(QStringLiteral("edit"));
    // The mask allows digits only, with '_' as the blank character shown in empty positions.
    edit_->setInputMask(QStringLiteral("99/99/9999;_"));
    // The width is measured on one character more than a full date, plus 12 pixels, so a whole
    // date stays visible.
    edit_->setFixedWidth(edit_->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
    button_->setObjectName(QStringLiteral("calendar"));
    button_->setArrowType(Qt::DownArrow);
    // NoFocus keeps Tab and the focus on the edit. setFocusProxy below makes focusing the whole
    // widget focus the edit.
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setToolTip(QStringLiteral("Calendário"));
    layout->addWidget(edit_);
    layout->addWidget(button_);
    layout->addStretch();
    setFocusProxy(edit_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    edit_->installEventFilter(this);
    // textEdited fires only for user typing, so setDate's setText never emits edited. Only the
    // calendar pick emits it by hand.
    connect(edit_, &QLineEdit::textEdited, this, &DateFieldEdit::edited);
    connect(button_, &QToolButton::clicked, this, &DateFieldEdit::showCalendar);
}

QString DateFieldEdit::text() const
{
    return edit_->displayText();
}

bool DateFieldEdit::isBlank() const
{
    for (const QChar c : edit_->text()) {
        if (c.isDigit())
            return false;
    }
    return true;
}

QDate DateFieldEdit::date() const
{
    return QDate::fromString(edit_->text(), kDateFormat);
}

void DateFieldEdit::setDate(const QDate& date)
{
    const QString text = date.isValid() ? date.toString(kDateFormat) : QString();
    // The text is set only when it differs, so showing the same date again leaves the edit
    // untouched.
    if (edit_->text() != text)
        edit_->setText(text);
}

bool DateFieldEdit::eventFilter(QObject* watched, QEvent* event)
{
    // The button is enabled and disabled together with the edit.
    if (watched == edit_ && event->type() == QEvent::EnabledChange)
        button_->setEnabled(edit_->isEnabled());
    // An empty field is typed from its first position, wherever the cursor was left.
    if (watched == edit_ && event->type() == QEvent::FocusIn && isBlank())
        edit_->setCursorPosition(0);
    return QWidget::eventFilter(watched, event);
}

void DateFieldEdit::showCalendar()
{
    QMenu popup(this);
    auto* calendar = new QCalendarWidget(&popup);
    // The calendar opens on the typed date, or on today when the field holds no valid date.
    calendar->setSelectedDate(date().isValid() ? date() : QDate::currentDate());
    auto* action = new QWidgetAction(&popup);
    action->setDefaultWidget(calendar);
    popup.addAction(action);
    // Capturing the popup by reference holds because exec blocks until the popup closes and the
    // popup lives until this method returns.
    connect(calendar, &QCalendarWidget::clicked, &popup, [this, &popup](const QDate& picked) {
        setDate(picked);
        popup.close();
        edit_->setFocus();
        Q_EMIT edited();
    });
    // The popup opens just below the edit, at its left edge.
    popup.exec(edit_->mapToGlobal(QPoint(0, edit_->height())));
}

} // namespace kvbzu
