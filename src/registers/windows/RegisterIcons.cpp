/*
 * Gives the four navigation buttons the style's standard media icons.
 */
#include "registers/windows/RegisterIcons.h"

#include <QAbstractButton>
#include <QStyle>

namespace kvbzu {

void setNavigationIcons(QAbstractButton* first, QAbstractButton* prior, QAbstractButton* next, QAbstractButton* last)
{
    // All four icons come from the first button's style, so the buttons match even if their styles
    // differ.
    const QStyle* style = first->style();
    first->setIcon(style->standardIcon(QStyle::SP_MediaSkipBackward));
    prior->setIcon(style->standardIcon(QStyle::SP_MediaSeekBackward));
    next->setIcon(style->standardIcon(QStyle::SP_MediaSeekForward));
    last->setIcon(style->standardIcon(QStyle::SP_MediaSkipForward));
}

} // namespace kvbzu
