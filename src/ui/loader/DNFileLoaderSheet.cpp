/*
 * Shows the state of one load and passes on the wish to stop it. The sheet is reused: beginOn puts
 * it into its running state and end returns it to idle and closes it. Cancel itself closes
 * nothing; it only emits cancelRequested, and the sheet stays until end is called.
 */
#include "DNFileLoaderSheet.h"

#include "ui/controls/DNPlainText.h"
#include "ui/transition/NXWindowPlacement.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

DNFileLoaderSheet::DNFileLoaderSheet(QWidget *parent) : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Loading"));
    textfield_ = new QLabel(this);
    textfield_->setMinimumWidth(320);
    DNShowAsPlainText(textfield_);
    indicator_ = new QProgressBar(this);
    indicator_->setTextVisible(false);
    // An ordinary range with no progress is the idle look; beginOn switches to the busy one.
    indicator_->setRange(0, 1);
    cancelButton_ = new QPushButton(cancel_button_title(), this);
    cancelButton_->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(textfield_);
    layout->addWidget(indicator_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        // One request per showing is enough; beginOn enables the button again.
        cancelButton_->setEnabled(false);
        Q_EMIT cancelRequested();
    });
}

void DNFileLoaderSheet::setStatusText(const QString &text)
{
    static const QRegularExpression loadingFile(QStringLiteral("^Loading (.+)$"));
    QString shown;
    // Tested before the pattern, which would match this text too and take "Photos" for a file
    // name.
    if (text == QLatin1String("Loading Photos")) {
        shown = tr("Loading Photos");
    } else if (const auto match = loadingFile.match(text); match.hasMatch()) {
        shown = tr("Loading %1").arg(match.captured(1));
    } else {
        shown = text;
    }
    // Long file names are cut in the middle so the sheet keeps its size.
    const QFontMetrics metrics(textfield_->font());
    textfield_->setText(metrics.elidedText(shown, Qt::ElideMiddle, textfield_->minimumWidth()));
    textfield_->setToolTip(DNPlainToolTip(shown));
}

void DNFileLoaderSheet::beginOn(QWidget *window)
{
    setWindowModality(Qt::WindowModal);
    cancelButton_->setEnabled(true);
    // A range of 0 to 0 makes QProgressBar show a busy animation instead of a percentage.
    indicator_->setRange(0, 0);
    NXWindowPlacement::openSheet(this, window);
}

void DNFileLoaderSheet::end()
{
    indicator_->setRange(0, 1);
    indicator_->setValue(0);
    accept();
}
