#pragma once

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;

namespace Ui {
class TDeviceSelector;
}

// The information dialog "Principe du beamformer": author, date and organisation of the
// demonstrator, and a "&Close" button whose only effect is to end the modal loop with
// QDialog::Accepted. It is created once, hidden, and shown modally from the Help menu; every
// showing reuses the same instance.
class TDeviceSelector : public QDialog {
    Q_OBJECT

public:
    explicit TDeviceSelector(QWidget* parent = nullptr);
    ~TDeviceSelector() override;

    // The controls of the form, under their designer names.
    QLabel* Label1() const;
    QLabel* Label2() const;
    QLabel* Label3() const;
    QPushButton* Button1() const;

    void setVisible(bool visible) override;

private:
    void applyPixelFonts();
    void centreOnScreen();

    std::unique_ptr<Ui::TDeviceSelector> ui;
    // Only the first showing is centred; later showings keep the place the operator left.
    bool placedOnce_ = false;
};
