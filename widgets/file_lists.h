// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QString>

class QFileSystemWatcher;
class DirectoryListBox;
class FileListBox;

// Whether a file name is one that a file list with this mask shows.  The mask
// is split at every ";"; each piece, trailing blanks ignored, is a wildcard
// pattern (* and ?) for the whole name in any letter case.  A piece holding
// "|" is a filter description and matches nothing, as does an empty piece.
bool maskMatches(const QString& mask, const QString& fileName);

// The mounted volumes, each shown as its root path with its name when it has
// one.  Choosing one sends the attached directory list to its root; the
// volume that holds the list's folder is the one selected.
class DriveComboBox final : public QComboBox {
    Q_OBJECT
public:
    explicit DriveComboBox(QWidget* parent = nullptr);

    void setDirectoryList(DirectoryListBox* list);
    // Root path of the selected volume; empty when there is none.
    QString drive() const;
    // Re-reads the mounted volumes, keeping the selection on the current folder.
    void refreshDrives();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void showPopup() override;

private:
    void selectDriveOf(const QString& path);
    void chooseDrive(int index);

    DirectoryListBox* directoryList_ = nullptr;
    QString folder_;
};

// The current folder as the chain of its parents, then its subfolders.
// A double-click on an entry (or Enter) opens that folder; nothing else.
class DirectoryListBox final : public QListWidget {
    Q_OBJECT
public:
    explicit DirectoryListBox(QWidget* parent = nullptr);

    QString directory() const { return directory_; }
    // Opens the folder, or its nearest existing parent when it is gone.
    void setDirectory(const QString& path);
    void setFileList(FileListBox* list);
    void refresh();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void directoryChanged(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void rebuild();
    void openItem(QListWidgetItem* item);

    QString directory_;
    FileListBox* fileList_ = nullptr;
    QFileSystemWatcher* watcher_ = nullptr;
};

// The files of one folder that match the mask, sorted by name in any case.
class FileListBox final : public QListWidget {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent = nullptr);

    QString directory() const { return directory_; }
    void setDirectory(const QString& path);
    QString mask() const { return mask_; }
    void setMask(const QString& mask);
    void refresh();

    // Empty when no entry is selected.  Names that are not UTF-8 come back
    // exact, in the form of native_names.h, and are shown with "\uFFFD".
    QString selectedName() const;
    // The folder joined with the selected name; empty when no entry is selected.
    QString selectedPath() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Any left double-click in the list, on an entry or not, and Return or
    // Enter on a selected entry (for the keyboard): the handler reads
    // selectedPath(), which is empty when nothing is selected.
    void fileDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString directory_;
    QString mask_ = QStringLiteral("*");
    QFileSystemWatcher* watcher_ = nullptr;
};
