#pragma once

#include <QDialog>

// A fixed-size tool window (small caption, a close box only) that is centred on the screen when
// it is first shown, wherever its owner is.
class TForm : public QDialog {
    Q_OBJECT

public:
    static constexpr int mrOk = 1;

    explicit TForm(QWidget *AOwner = nullptr);

    // Destroys the form once the events still pending for it have been processed.
    void Release() { deleteLater(); }

protected:
    void showEvent(QShowEvent *Event) override;

private:
    bool FPlaced = false;
};
