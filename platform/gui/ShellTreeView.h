#pragma once
// The shell's folder tree: the folders of the file system from its root on, hidden ones
// included, with the desktop's icons. It opens at the user's home folder, and keeps a folder it
// selects in view while the folders above it are read. A right click selects the folder under
// the mouse, as a left click does. Names show the way file names show.

#include <QFileIconProvider>
#include <QTreeView>

#include <string>

class QFileSystemModel;

class TShellTreeView : public QTreeView {
    Q_OBJECT

public:
    explicit TShellTreeView(QWidget* parent = nullptr);
    ~TShellTreeView() override;

    // The full path of the selected folder; empty when no folder is selected.
    [[nodiscard]] std::string SelectedFolder() const;
    // Selects the folder, opening the folders above it, and scrolls it into view.
    void SelectFolder(const QString& path);
    // Reads the tree afresh, as it is now, keeping the selected folder where it is still there.
    // The tree does not follow changes on its own.
    void Reread();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    [[nodiscard]] QFileSystemModel* NewModel();
    void ShowModel();
    // Scrolls the selected folder back into view once the view has taken in a change, while the
    // view follows it.
    void KeepSelectedInView();

    QFileIconProvider m_icons;
    QFileSystemModel* m_model;
    // Whether the view keeps the selected folder in view: from its selection until the user
    // clicks, scrolls or presses a key in it.
    bool m_followSelected = false;
};
