/*
 * Saves the picture shown in the dialog as a JPEG in a chosen folder, under a name cleaned by
 * safeFileName and checked on each edit. saveImage refuses when no picture is loaded and rejects a
 * path that would leave the chosen folder. It asks through the Prompter before overwriting a file
 * and leaves the write to writeImage, which records savedPath and closes the dialog with accept.
 * Cancel rejects the dialog without writing.
 */
#include "playback/snapshot.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "common/prompter.h"

Snapshot::Snapshot(QWidget* parent)
    : QDialog(parent)
{
    // The default name is the translated word, an underscore and the local time down to
    // milliseconds, so two snapshots differ unless they fall in the same millisecond.
    snapshotName = tr("Snapshot") + "_" + QDateTime::currentDateTime().toString("dd_MM_yyyy_hh_mm_ss_zzz");
    // QStandardPaths gives an empty string when the platform has no download folder.
    snapshotFolder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);

    setWindowTitle(tr("Snapshot"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setMinimumSize(500, 400);
    // Equal minimum and maximum fix the dialog at 500 by 400.
    setMaximumSize(500, 400);
    setSizeGripEnabled(false);

    picture = new QLabel(tr("Loading ....."));
    // The pixmap is stretched to the label's size whatever its aspect ratio.
    picture->setScaledContents(true);
    picture->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    picture->setMinimumSize(20, 15);
    picture->setFrameShape(QFrame::Box);
    picture->setFrameShadow(QFrame::Plain);

    auto* group = new QGroupBox(tr("Save Snapshot To:"));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(new QLabel(tr("Directory Location:")));
    folderText = new QLabel(snapshotFolder);
    folderText->setAlignment(Qt::AlignVCenter);
    folderRow->addWidget(folderText);
    changeBtn = new QPushButton(tr("Change"));
    folderRow->addWidget(changeBtn);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(tr("File Name:")));
    nameField = new QLineEdit(snapshotName);
    nameField->setAlignment(Qt::AlignRight);
    nameRow->addWidget(nameField);
    nameRow->addWidget(new QLabel(QStringLiteral(".jpg")));
    auto* groupBox = new QVBoxLayout;
    groupBox->addLayout(folderRow);
    groupBox->addLayout(nameRow);
    groupBox->addSpacing(10);
    group->setLayout(groupBox);

    auto* buttonRow = new QHBoxLayout;
    saveBtn = new QPushButton(tr("Save"));
    cancelBtn = new QPushButton(tr("Cancel"));
    buttonRow->addWidget(saveBtn);
    buttonRow->addWidget(cancelBtn);

    auto* box = new QVBoxLayout;
    box->addWidget(picture);
    box->addSpacing(10);
    box->addWidget(group);
    box->addSpacing(10);
    box->addLayout(buttonRow);
    setLayout(box);

    connect(changeBtn, &QPushButton::clicked, this, &Snapshot::browseSavePath);
    connect(nameField, &QLineEdit::textEdited, this, &Snapshot::nameEdited);
    connect(saveBtn, &QPushButton::clicked, this, &Snapshot::saveImage);
    connect(cancelBtn, &QPushButton::clicked, this, &Snapshot::cancelSave);
}

const QString& Snapshot::forbiddenCharacters()
{
    // nameEdited walks this string in order and warns about the first of these characters it
    // finds.
    static const QString chars = QStringLiteral("\\/:*?<>|\"");
    return chars;
}

QString Snapshot::safeFileName(const QString& name)
{
    QString clean;
    clean.reserve(name.size());
    for (const QChar c : name) {
        // Drops each forbidden character and the platform's path separator, keeping everything
        // else in order.
        if (!forbiddenCharacters().contains(c) && c != QDir::separator())
            clean.append(c);
    }
    int dots = 0;
    // Only leading dots go: "..a.b" becomes "a.b", and a name made only of dots becomes empty.
    while (dots < clean.size() && clean.at(dots) == QLatin1Char('.'))
        ++dots;
    return clean.mid(dots);
}

void Snapshot::updateImage(const QPixmap* pixmap, const QString& name)
{
    if (pixmap)
        picture->setPixmap(*pixmap);
    const QString clean = safeFileName(name);
    // A name that cleans to nothing keeps the previous proposal, at first the timestamp name.
    if (!clean.isEmpty())
        snapshotName = clean;
    // The field is reset to the current name even when no pixmap was given.
    nameField->setText(snapshotName);
}

void Snapshot::browseSavePath()
{
    const QString folder = Prompter::instance().getExistingDirectory(this, tr("Select New Save Path"), snapshotFolder);
    // A cancelled folder dialog returns an empty string; the folder stays as it was.
    if (folder.isEmpty())
        return;
    snapshotFolder = folder;
    folderText->setText(folder);
}

void Snapshot::nameEdited(const QString& name)
{
    // An emptied field is not checked; saveImage falls back to the proposed name.
    if (name.isEmpty())
        return;
    // Stops at the first forbidden character present, so each edit raises at most one warning.
    for (const QChar c : forbiddenCharacters()) {
        if (!name.contains(c))
            continue;
        Prompter::instance().warn(
            this, tr("Snapshot File Name error"),
            // Rich text for the line break: the list itself is escaped, or
            // "<" and ">" would vanish as a tag.
            tr("Snapshot file name cannot contain any of the following characters: <br> \\ / : * ? \" < > |")
                .toHtmlEscaped()
                .replace(QStringLiteral("&lt;br&gt;"), QStringLiteral("<br>")));
        // Reported as a new edit, so the check runs again on the shorter name.
        nameField->backspace();
        return;
    }
}

void Snapshot::saveImage()
{
    // An empty field falls back to the last proposed name.
    if (nameField->text().isEmpty())
        nameField->setText(snapshotName);
    // Null while the label still shows its loading text.
    const QPixmap shown = picture->pixmap(Qt::ReturnByValue);
    if (shown.isNull()) {
        Prompter::instance().warn(this, tr("Snapshot Error"),
                                  tr("Video image for snapshot is not available, either it is getting loaded or "
                                     "unavailable at this moment, please try again later"));
        return;
    }
    // cleanPath resolves "." and ".." segments, so the containment check below compares the real
    // parent folder.
    const QString path = QDir::cleanPath(snapshotFolder + QDir::separator() + nameField->text() + ".jpg");
    // The name must stay a file of the chosen folder.
    const bool inside = QFileInfo(path).absolutePath() == QFileInfo(QDir::cleanPath(snapshotFolder)).absoluteFilePath();
    if (!inside) {
        // A path outside the chosen folder is reported as a failed save, with that path.
        saveFailed(path);
        return;
    }
    if (QFileInfo::exists(path)) {
        // The dialog goes with the viewer, which may close while this is asked.
        Prompter::instance().ask(
            this, QMessageBox::Warning, tr("Snapshot image already exists"),
            tr("The file <b>'%1'</b> already exists. <br>Click 'Yes' to overwrite it or 'No' to cancel")
                .arg(path.toHtmlEscaped()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No, this,
            [this, path, shown](QMessageBox::StandardButton answer) {
                // Only Yes writes; No leaves the dialog open. The pixmap is the one read when Save
                // was pressed.
                if (answer == QMessageBox::Yes)
                    writeImage(shown, path);
            });
        return;
    }
    // A new file is written without asking.
    writeImage(shown, path);
}

void Snapshot::writeImage(const QPixmap& shown, const QString& path)
{
    // A failed write (an unwritable folder, for example) warns and leaves the dialog open with
    // lastSaved unchanged.
    if (!shown.save(path, "JPEG")) {
        saveFailed(path);
        return;
    }
    // Set only after the file was written.
    lastSaved = path;
    // The dialog closes first; the notice stays with what remains.
    accept();
    // Shown over the parent, because this dialog has just closed; the path is escaped for the rich
    // text.
    Prompter::instance().inform(parentWidget(), tr("Snapshot Saved"),
                                tr("Snapshot image saved successfully <br><b>%1</b> ").arg(path.toHtmlEscaped()));
}

void Snapshot::saveFailed(const QString& path)
{
    Prompter::instance().warn(this, tr("Snapshot Failed"),
                              tr("Failed to save snapshot image: <b>%1</b>, Please try again later by "
                                 "changing file name or location")
                                  .arg(path.toHtmlEscaped()));
}

void Snapshot::cancelSave()
{
    // Closes without writing; lastSaved keeps its value.
    reject();
}
