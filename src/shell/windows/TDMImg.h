#pragma once

#include "shell/windows/Glyph.h"

#include <QIcon>
#include <QList>
#include <QString>

namespace kvbzu {

// One image list: every glyph drawn at the list's size.
class ImageList {
public:
    ImageList(QString name, int size);

    const QString& name() const { return name_; }
    int size() const { return size_; }
    int count() const { return static_cast<int>(icons_.size()); }

    QIcon icon(Glyph glyph) const { return icons_.at(static_cast<int>(glyph)); }
    QPixmap pixmap(Glyph glyph) const { return icon(glyph).pixmap(size_, size_); }

private:
    QString name_;
    int size_;
    QList<QIcon> icons_;
};

// The image module: the image lists from which the buttons of all windows
// take their pictures.
class TDMImg {
public:
    ImageList Img16x16{QStringLiteral("Img16x16"), 16};
    ImageList ImgImpressao{QStringLiteral("ImgImpressao"), 24};
    ImageList ImgCadastro32x32{QStringLiteral("ImgCadastro32x32"), 32};
    ImageList Img24x24{QStringLiteral("Img24x24"), 24};
    ImageList ImgCadastro26x26{QStringLiteral("ImgCadastro26x26"), 24};
    ImageList ImgGeral32x32{QStringLiteral("ImgGeral32x32"), 32};
    ImageList ImgGeral26x26{QStringLiteral("ImgGeral26x26"), 24};
    ImageList ImgGeral48x48{QStringLiteral("ImgGeral48x48"), 48};

    QList<const ImageList*> lists() const;
};

// The program's image module, created on first use (start-up creates it after
// the data module) and destroyed with the application object.
const TDMImg& DMImg();

} // namespace kvbzu
