// SPDX-FileCopyrightText: 2026 Orvel Studio
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

#include "Form.h"
#include "ui_KestrovaMain.h"

// The demonstration window. Everything it shows comes from its form description
// (KestrovaMain.ui); each child is a public field named as in the description.
class TMainForm : public TForm, public Ui::MainForm {
    Q_OBJECT

public:
    explicit TMainForm(QWidget *AOwner = nullptr);

public slots:
    void FormCreate(QObject *Sender);

protected:
    void changeEvent(QEvent *Event) override;

private:
    // Ties each caption to its gradient and names the one without a caption, for screen readers.
    void NameAccessibly();
};
