#pragma once
// The activity entry dialog: the 30 rows of the package's activity table at
// once, each a title, a published activity page, a help address, six display
// flags and a height, on two pages of 15 rows. Accepting checks the rows and
// writes them straight into the editor's TablaArquivos.

#include "shell/modal_form.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace packages {

class TAPaqueteW;

class TPonPaqueteW : public shell::ModalForm
{
    Q_OBJECT
public:
    static constexpr int Rows = 30;
    // The flag columns of a row, in the table's order 3, 5, 6, 7, 8, 9.
    enum Flag { Index, Sequence, Advance, MainMenu, SideMenu, Reload, FlagCount };

    explicit TPonPaqueteW(TAPaqueteW &editor);

    // Copies the table's headings and rows in (rows 1 to 30).
    void FillFromTable();

    // Places the chosen page files from row (1..30) on, one row each.
    void PickPages(int row);
    void PlacePages(int row, const QStringList &files);
    void CargaDirectorioAcceptDirectory(const QString &folder);
    void SetFlagForAll(Flag flag, bool on);
    void SpeedButton30Click();
    // True when the rows were written into the table and the dialog closed.
    bool PalabraAceptarClick();
    void PalabraCancelarClick();

    QLineEdit *title(int row) const { return m_rows[row - 1].title; }
    QLineEdit *page(int row) const { return m_rows[row - 1].page; }
    QLineEdit *help(int row) const { return m_rows[row - 1].help; }
    QCheckBox *flag(int row, Flag which) const { return m_rows[row - 1].flags[which]; }
    QSpinBox *height(int row) const { return m_rows[row - 1].height; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct RowControls
    {
        QLineEdit *title = nullptr;
        QLineEdit *page = nullptr;
        QLineEdit *help = nullptr;
        std::array<QCheckBox *, FlagCount> flags{};
        QSpinBox *height = nullptr;
        // Where the row's page was picked from and the date of the page the
        // package's copy is of (the table's last two columns).
        QString ownPage;
        QString copyDate;
        // The height a pick gave the row; a height the teacher set is kept.
        int pickedHeight = 0;
    };
    void build();
    // Row takes page as picked (a file, or an activity of a loaded folder).
    void takePage(int row, const QString &page);
    void clearPage(int row);
    // The rows' refusals, each shown; empty when the rows may be written.
    bool checkRows();
    void writeTable();

    TAPaqueteW &m_editor;
    std::array<RowControls, Rows> m_rows;
    std::array<QLabel *, 20> m_headings{};
};

} // namespace packages
