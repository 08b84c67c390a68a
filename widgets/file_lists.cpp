// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_lists.h"

#include "folder_icons.h"
#include "native_names.h"
#include "widgets/accessible_controls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSet>
#include <QStorageInfo>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>
#include <numeric>

namespace {

// In the drive box and the directory list this role holds a full path, in the file list a bare
// file name. It has to stay Qt::UserRole, the role in which QComboBox::addItem stores its user
// data.
constexpr int PathRole = Qt::UserRole;
constexpr int LevelRole = Qt::UserRole + 1;

using CodePoints = decltype(QStringView().toUcs4());

// Wildcards on whole code points, so that "?" never takes half of a pair.
bool wildcardMatches(const CodePoints& pattern, const CodePoints& name)
{
    // On a mismatch the search goes back to the last star only. Pattern a*bc on abbc: the star is
    // noted at n = 1, the first b matches, c fails against the second b, so the star takes one
    // character and the match resumes at n = 2 and succeeds.
    qsizetype p = 0, n = 0;
    qsizetype starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == U'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == U'?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            // Let the last star take one more character and try again from there.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // The name is used up, so what is left of the pattern may only be stars, which match nothing:
    // a* accepts a.
    while (p < pattern.size() && pattern[p] == U'*')
        ++p;
    return p == pattern.size();
}

// Folds one code point to one code point, so the length stays the same and "?" still stands for
// exactly one character of the name.
CodePoints foldedCodePoints(QStringView text)
{
    CodePoints points = text.toUcs4();
    for (auto& c : points)
        c = QChar::toCaseFolded(char32_t(c));
    return points;
}

void sortNames(QStringList& names)
{
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;  // a fixed order for names that differ only in case
    });
}

// The nearest folder that exists, starting at path itself.
QString existingFolder(const QString& path)
{
    QString folder = QDir::cleanPath(QDir(path).absolutePath());
    while (!isNativeFolder(folder)) {
        const QString parent = QFileInfo(folder).path();
        // A root is its own parent, which ends the climb even when the root itself does not pass
        // as a folder.
        if (parent == folder)
            break;
        folder = parent;
    }
    return folder;
}

// Keeps at most one folder watched: the old one is dropped before the new one is added, and a
// folder that does not exist leaves the watcher empty.
void watchOnly(QFileSystemWatcher* watcher, const QString& folder)
{
    if (const QStringList watched = watcher->directories(); !watched.isEmpty())
        watcher->removePaths(watched);
    // The watcher takes names as Qt encodes them, which a name that is not
    // UTF-8 does not survive: such a folder is listed but not watched.
    if (isNativeFolder(folder) && QFile::encodeName(folder) == toNativeName(folder))
        watcher->addPath(folder);
}

bool isUnder(const QString& path, const QString& root)
{
    if (!path.startsWith(root))
        return false;
    // A shared prefix is not enough: /homework starts with /home, but its character at index 5 is
    // w, not a slash. A root that ends in a slash, such as /, has its boundary already.
    return path.size() == root.size() || root.endsWith(u'/') || path.at(root.size()) == u'/';
}

// Shifts each entry of the directory list right by its depth in the chain.
class IndentDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem shifted = option;
        shifted.rect.setLeft(shifted.rect.left() + indent(option, index));
        QStyledItemDelegate::paint(painter, shifted, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Widens the hint by the same amount that paint shifts the entry, so a deep entry keeps
        // room for its whole name.
        size.rwidth() += indent(option, index);
        return size;
    }

private:
    static int indent(const QStyleOptionViewItem& option, const QModelIndex& index)
    {
        // Level 3 with an average character width of 7 gives 21 pixels; an item without a level is
        // not shifted.
        return index.data(LevelRole).toInt() * option.fontMetrics.averageCharWidth();
    }
};

QSize smallestListSize(const QAbstractScrollArea& list)
{
    const QFontMetrics fm = list.fontMetrics();
    const int frame = 2 * list.frameWidth();
    return {4 * fm.averageCharWidth() + frame, fm.height() + frame};
}

}  // namespace

// True when one of the pieces between semicolons matches the whole name, ignoring case. Spaces are
// cut from the end of a piece only. Empty pieces and those with a bar are passed over, so an empty
// mask matches no file.
bool maskMatches(const QString& mask, const QString& fileName)
{
    const CodePoints name = foldedCodePoints(fileName);
    for (QStringView piece : QStringView(mask).split(u';')) {
        while (piece.endsWith(u' '))
            piece.chop(1);
        if (piece.isEmpty() || piece.contains(u'|'))
            continue;
        if (wildcardMatches(foldedCodePoints(piece), name))
            return true;
    }
    return false;
}

DriveComboBox::DriveComboBox(QWidget* parent) : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(3);
    speakNameFirst(this);
    // Must be set before refreshDrives, which ends by selecting the drive of folder_.
    folder_ = QDir::currentPath();
    refreshDrives();
    // The activated signal comes from the user's choice only, so setCurrentIndex in selectDriveOf
    // does not lead back into chooseDrive.
    connect(this, &QComboBox::activated, this, &DriveComboBox::chooseDrive);
}

void DriveComboBox::setDirectoryList(DirectoryListBox* list)
{
    if (directoryList_)
        disconnect(directoryList_, nullptr, this, nullptr);
    directoryList_ = list;
    if (!list)
        return;
    connect(list, &DirectoryListBox::directoryChanged, this, &DriveComboBox::selectDriveOf);
    // The list is not owned here; clearing the pointer when it is destroyed keeps chooseDrive from
    // calling into a dead object.
    connect(list, &QObject::destroyed, this, [this] { directoryList_ = nullptr; });
    selectDriveOf(list->directory());
}

QString DriveComboBox::drive() const
{
    return currentData(PathRole).toString();
}

void DriveComboBox::refreshDrives()
{
    QStringList roots;
    QStringList labels;
    QSet<QString> seen;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady())
            continue;
        const QString root = volume.rootPath();
        if (seen.contains(root))
            continue;
        seen.insert(root);
        roots << root;
        labels << (volume.name().isEmpty() ? root : QStringLiteral("%1 [%2]").arg(root, volume.name()));
    }
    // Sorts positions rather than the strings, so each label stays paired with its root: roots
    // /mnt and / give the order 1, 0.
    QList<int> order(roots.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return roots[a].compare(roots[b], Qt::CaseInsensitive) < 0;
    });

    // Emptying and refilling the box changes the current index several times; listeners are not
    // told of these passing states.
    const QSignalBlocker quiet(this);
    clear();
    for (int i : order)
        addItem(labels[i], roots[i]);
    selectDriveOf(folder_);
}

QSize DriveComboBox::sizeHint() const
{
    return {145, QComboBox::sizeHint().height()};  // the designed width
}

QSize DriveComboBox::minimumSizeHint() const
{
    const QSize natural = QComboBox::minimumSizeHint();
    return {std::min(natural.width(), 145), natural.height()};
}

void DriveComboBox::showPopup()
{
    // Volumes come and go while the program runs.
    refreshDrives();
    QComboBox::showPopup();
}

void DriveComboBox::selectDriveOf(const QString& path)
{
    // Remembered so that refreshDrives can select the right drive again after it has rebuilt the
    // entries.
    folder_ = path;
    int index = findData(QStorageInfo(path).rootPath(), PathRole);
    if (index < 0) {
        // The volume is not among the listed ones: take the deepest listed root above the path.
        qsizetype longest = -1;
        for (int i = 0; i < count(); ++i) {
            const QString root = itemData(i, PathRole).toString();
            // With / and /mnt listed, /mnt/usb/x lies under both; the longer root, /mnt, wins
            // whatever the order of the entries.
            if (root.size() > longest && isUnder(path, root)) {
                longest = root.size();
                index = i;
            }
        }
    }
    const QSignalBlocker quiet(this);
    // When no listed root holds the path, index is still -1, which leaves the box with no
    // selection.
    setCurrentIndex(index);
}

void DriveComboBox::chooseDrive(int index)
{
    const QString root = itemData(index, PathRole).toString();
    if (root.isEmpty())
        return;
    if (directoryList_)
        directoryList_->setDirectory(root);
    else
        selectDriveOf(root);
}

DirectoryListBox::DirectoryListBox(QWidget* parent) : QListWidget(parent), watcher_(new QFileSystemWatcher(this))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new IndentDelegate(this));
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &DirectoryListBox::refresh);
    connect(this, &QListWidget::itemDoubleClicked, this, &DirectoryListBox::openItem);
    setDirectory(QDir::currentPath());
}

// Opens the nearest existing folder at or above path. The entries are rebuilt even if the folder
// is the same, but directoryChanged is sent only for a different one, and last, so receivers find
// this list and the file list already up to date.
void DirectoryListBox::setDirectory(const QString& path)
{
    const QString folder = existingFolder(path);
    const bool changed = folder != directory_;
    directory_ = folder;
    watchOnly(watcher_, directory_);
    rebuild();
    if (fileList_)
        fileList_->setDirectory(directory_);
    if (changed)
        emit directoryChanged(directory_);
}

void DirectoryListBox::setFileList(FileListBox* list)
{
    if (fileList_)
        disconnect(fileList_, nullptr, this, nullptr);
    fileList_ = list;
    if (!list)
        return;
    connect(list, &QObject::destroyed, this, [this] { fileList_ = nullptr; });
    list->setDirectory(directory_);
}

void DirectoryListBox::refresh()
{
    // While the folder exists only the entries are renewed: the file list is left alone and no
    // signal is sent.
    if (isNativeFolder(directory_))
        rebuild();
    else
        setDirectory(directory_);  // the folder went away: move up to what is left of it
}

void DirectoryListBox::rebuild()
{
    // Read before clear(), which deletes the items.
    const QString kept = currentItem() ? currentItem()->data(PathRole).toString() : QString();

    QStringList chain;
    // Climbs to the root, putting each parent in front: /home/docs gives /, /home, /home/docs at
    // levels 0, 1 and 2, and its subfolders then get level 3.
    for (QString folder = directory_;;) {
        chain.prepend(folder);
        const QString parent = QFileInfo(folder).path();
        if (parent == folder)
            break;
        folder = parent;
    }

    QStringList children = nativeEntries(directory_, FolderEntries::folders);
    sortNames(children);

    clear();
    const QIcon openIcon = folderIcon(true);
    const QIcon closedIcon = folderIcon(false);
    const auto add = [this](const QIcon& icon, const QString& text, const QString& path, qsizetype level) {
        // Passing this as the parent appends the item and gives the list ownership of it. The text
        // may differ from the real name, so code that opens a folder must use PathRole.
        auto* item = new QListWidgetItem(icon, shownName(text), this);
        item->setData(PathRole, path);
        item->setData(LevelRole, static_cast<int>(level));
        item->setToolTip(shownName(QDir::toNativeSeparators(path)));
        return item;
    };
    QListWidgetItem* current = nullptr;
    for (qsizetype i = 0; i < chain.size(); ++i) {
        // The root has no name of its own: it shows its path.
        const QString text = i == 0 ? QDir::toNativeSeparators(chain[i]) : QFileInfo(chain[i]).fileName();
        current = add(openIcon, text, chain[i], i);
    }
    const QDir here(directory_);
    for (const QString& name : children) {
        QListWidgetItem* item = add(closedIcon, name, here.filePath(name), chain.size());
        // The open folder is current by default; a subfolder that was current before the rebuild
        // takes its place if it is still there.
        if (item->data(PathRole).toString() == kept)
            current = item;
    }
    setCurrentItem(current);
}

QSize DirectoryListBox::sizeHint() const
{
    return {145, 80};  // the designed size
}

QSize DirectoryListBox::minimumSizeHint() const
{
    return smallestListSize(*this);
}

void DirectoryListBox::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        openItem(currentItem());
        return;
    }
    QListWidget::keyPressEvent(event);
}

void DirectoryListBox::openItem(QListWidgetItem* item)
{
    // The path is copied out of the item first, because setDirectory rebuilds the list and deletes
    // the item; it must not be used afterwards.
    if (item)
        setDirectory(item->data(PathRole).toString());
}

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent), watcher_(new QFileSystemWatcher(this))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &FileListBox::refresh);
    setDirectory(QDir::currentPath());
}

void FileListBox::setDirectory(const QString& path)
{
    // Unlike the directory list, this does not climb to an existing parent: the path is kept as
    // given, made absolute and clean.
    directory_ = QDir::cleanPath(QDir(path).absolutePath());
    watchOnly(watcher_, directory_);
    clear();  // a name selected in the old folder means nothing here
    refresh();
}

void FileListBox::setMask(const QString& mask)
{
    mask_ = mask;
    refresh();
}

void FileListBox::refresh()
{
    // The selection is carried over by name, since clear() deletes the items. A file that has gone
    // or no longer fits the mask leaves nothing selected.
    const QString kept = selectedName();
    QStringList names;
    for (const QString& name : nativeEntries(directory_, FolderEntries::files)) {
        if (maskMatches(mask_, name))
            names << name;
    }
    sortNames(names);

    clear();
    for (const QString& name : names)
        (new QListWidgetItem(shownName(name), this))->setData(PathRole, name);
    if (!kept.isEmpty()) {
        if (const int row = names.indexOf(kept); row >= 0)
            setCurrentRow(row);
    }
}

QString FileListBox::selectedName() const
{
    const QList<QListWidgetItem*> items = selectedItems();
    // Gives the real file name rather than the displayed text, so that selectedPath leads to the
    // file; empty when nothing is selected.
    return items.isEmpty() ? QString() : items.first()->data(PathRole).toString();
}

QString FileListBox::selectedPath() const
{
    const QString name = selectedName();
    return name.isEmpty() ? QString() : QDir(directory_).filePath(name);
}

QSize FileListBox::sizeHint() const
{
    return {145, 65};  // the designed size
}

QSize FileListBox::minimumSizeHint() const
{
    return smallestListSize(*this);
}

void FileListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit fileDoubleClicked();
}

void FileListBox::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Plain Enter on a selected file counts as a double click and goes no further; with a modifier
    // held or nothing selected, the base class gets the key.
    if (enter && event->modifiers() == Qt::NoModifier && !selectedName().isEmpty()) {
        emit fileDoubleClicked();
        return;
    }
    QListWidget::keyPressEvent(event);
}
