// A dialog that the program keeps and shows again and again. Qt ends a dialog by closing its
// window, which destroys the native window with its icon and backing store, only for the next
// showing to build them again; a kept dialog hides its window instead and keeps them.
#pragma once

#include <QDialog>

namespace klotzfall::shell {

class KeptDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    // As QDialog's: the result set, the window hidden (which ends exec), then the signals.
    void done(int result) override;
};

}  // namespace klotzfall::shell
