/*
 * Appends a row of two buttons, parented to the dialog, to the dialog's layout. OK is the default
 * button, so Enter accepts, and the translated cancel button rejects. The object names let either
 * button be found by name.
 */
#pragma once

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>

// The print dialogs' closing row: "OK" (default, accepts) and "Abbruch" (rejects), at the right.
inline void AddOkCancelRow(QDialog& dialog, QBoxLayout& layout)
{
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QCoreApplication::translate("OkCancelRow", "Abbruch"), &dialog);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    // The stretch goes first so that both buttons sit at the right edge.
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout.addLayout(buttons);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
}
