/*
 * Builds the whole dialog once, in the constructor: an icon beside a column of labels, with an OK
 * button below that closes it through accept. The widgets and layouts end up in the dialog's
 * parent chain, so nothing is deleted by hand.
 */
#include "ui/shell/AboutDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(QStringLiteral("Zilvan のﾊﾞｰｼﾞｮﾝ情報"));
    auto* pPicture = new QLabel(this);
    pPicture->setPixmap(QIcon(QStringLiteral(":/icons/zilvan.svg")).pixmap(48, 48));
    pPicture->setAlignment(Qt::AlignTop);

    auto* pText = new QVBoxLayout;
    // ZILVAN_VERSION has to be a string literal, since QStringLiteral works at compile time. The
    // bold tag makes QLabel read the whole line as rich text, the version included.
    pText->addWidget(
        new QLabel(QStringLiteral("<b>Zilvan</b>  バージョン %1").arg(QStringLiteral(ZILVAN_VERSION)), this));
    pText->addWidget(new QLabel(QStringLiteral("開口付き RC 耐震壁の断面算定（許容応力度設計）"), this));
    pText->addSpacing(8);
    pText->addWidget(new QLabel(QStringLiteral("制作: Zilvan 開発チーム"), this));
    pText->addWidget(
        new QLabel(QStringLiteral("ご意見・お問い合わせは、このプログラムを入手された窓口へお寄せください。"), this));

    auto* pTop = new QHBoxLayout;
    pTop->addWidget(pPicture);
    pTop->addSpacing(12);
    pTop->addLayout(pText);

    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pTop);
    pLayout->addWidget(pButtons);
    // The dialog follows the size hint of its labels and cannot be resized by hand.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}
