#pragma once

#include <QDialog>

#include "ui_TDeviceSelector.h"

// The information dialog "Principe du beamformer": author, date and organisation of the
// demonstrator, and a "&Close" button whose only effect is to end the modal loop with
// QDialog::Accepted. It is created once, hidden, and shown modally from the Help menu; every
// showing reuses the same instance. Like the main window it inherits its Designer form, so that
// every control is a member under its design name (Label1, Button1).
class TDeviceSelector : public QDialog, public Ui::TDeviceSelector {
    Q_OBJECT

public:
    explicit TDeviceSelector(QWidget* parent = nullptr);

    void setVisible(bool visible) override;

private:
    void applyPixelFonts();
    void centreOnScreen();
    // Only the first showing is centred; later showings keep the place the operator left.
    bool placedOnce_ = false;
};
