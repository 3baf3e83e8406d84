#pragma once

#include <QDialog>

namespace kvbzu {

// "Package Information": the libraries the program uses and their versions,
// shown at start-up when the user is "design".
class PackageInformationWindow : public QDialog {
    Q_OBJECT
public:
    explicit PackageInformationWindow(QWidget* parent = nullptr);
};

} // namespace kvbzu
