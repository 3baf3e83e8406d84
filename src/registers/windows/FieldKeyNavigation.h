#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace kvbzu {

// Enter and Down move from a record field to the next one, Up to the
// previous one, as Tab and Shift+Tab do; Enter is swallowed, so it neither
// beeps nor presses the window's default button. A field may have a check
// that must pass before the focus leaves it on these keys.
class FieldKeyNavigation : public QObject {
    Q_OBJECT
public:
    explicit FieldKeyNavigation(QObject* parent = nullptr) : QObject(parent) { }

    // Enter, Down and Up move on from `field`. A drop-down keeps Up and Down
    // for choosing its item (moveWithArrows false).
    void add(QWidget* field, bool moveWithArrows = true);
    // The focus leaves `field` on these keys only when `check` returns true.
    void setCheck(QWidget* field, std::function<bool()> check);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Field {
        QWidget* widget;
        bool moveWithArrows;
        std::function<bool()> check;
    };
    Field* find(QObject* watched);

    QList<Field> fields_;
};

// Puts the record fields in this Tab order, one after the other; a composite
// field (a date with its calendar button) takes its place through the control
// it hands the focus to.
void setRecordTabOrder(const QList<QWidget*>& fields);

} // namespace kvbzu
