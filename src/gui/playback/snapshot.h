#ifndef SNAPSHOT_H
#define SNAPSHOT_H

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPixmap;
class QPushButton;

// The modal dialog that saves the picture of a playback tile as a JPEG file
// in a chosen folder (the download folder unless the user picks another).
// GUI thread only.
class Snapshot : public QDialog
{
    Q_OBJECT
public:
    explicit Snapshot(QWidget* parent = nullptr);

    // Shows the picture and proposes `name` (without extension). The name is
    // made of recorder-supplied names: it is cleaned with safeFileName first.
    void updateImage(const QPixmap* picture, const QString& name);

    // A file name that stays a plain name: path separators, the characters
    // \ / : * ? " < > | and leading dots removed.
    static QString safeFileName(const QString& name);
    // The characters a snapshot name may not contain, in the order checked.
    static const QString& forbiddenCharacters();

    // The path saveImage last wrote (empty before a successful save).
    QString savedPath() const { return lastSaved; }

    // The dialog's widgets, read by the tests.
    QLineEdit* nameEdit() const { return nameField; }
    QLabel* folderLabel() const { return folderText; }
    QPushButton* changeButton() const { return changeBtn; }
    QPushButton* saveButton() const { return saveBtn; }

private slots:
    void browseSavePath();
    void nameEdited(const QString& name);
    void saveImage();
    void cancelSave();

private:
    // Writes the picture, closes the dialog and says so; or says it failed.
    void writeImage(const QPixmap& shown, const QString& path);
    void saveFailed(const QString& path);

    QString snapshotName;
    QString snapshotFolder;
    QString lastSaved;
    QLabel* picture;
    QLabel* folderText;
    QLineEdit* nameField;
    QPushButton* changeBtn;
    QPushButton* saveBtn;
    QPushButton* cancelBtn;
};

#endif // SNAPSHOT_H
