/*
 * Builds each image list by drawing every glyph at the list's size, and keeps one shared image
 * module that is created on the first request and deleted by a routine that QCoreApplication runs
 * when it is destroyed.
 */
#include "shell/windows/TDMImg.h"

#include <QCoreApplication>

namespace kvbzu {

namespace {

TDMImg* instance = nullptr;

void destroyInstance()
{
    delete instance;
    instance = nullptr;
}

} // namespace

ImageList::ImageList(QString name, int size) : name_(std::move(name)), size_(size)
{
    // The glyph with value i is stored at index i, and icon() depends on that order.
    for (int i = 0; i < kGlyphCount; ++i) {
        QIcon icon;
        icon.addPixmap(paintGlyph(static_cast<Glyph>(i), size_));
        icon.addPixmap(paintGlyph(static_cast<Glyph>(i), size_, 2.0));
        icons_.append(icon);
    }
}

QList<const ImageList*> TDMImg::lists() const
{
    return {&Img16x16, &ImgImpressao, &ImgCadastro32x32, &Img24x24,
            &ImgCadastro26x26, &ImgGeral32x32, &ImgGeral26x26, &ImgGeral48x48};
}

const TDMImg& DMImg()
{
    if (!instance) {
        instance = new TDMImg;
        // Registered only once, together with the creation, so the module is deleted exactly once.
        qAddPostRoutine(destroyInstance);
    }
    return *instance;
}

} // namespace kvbzu
