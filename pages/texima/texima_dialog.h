#pragma once

// The book's page dialog: one page's rich text with its inline tags, the
// item of each tag kind on show (its number, its fields, the buttons that
// store it and step to the previous or next number or delete it with its
// tags), the page's menu entries, its bar and reading-aid switches. The tag
// buttons and the menu buttons write the editor's grids at once; the accept
// writes the page's text, record and summary. A cancel after a deletion puts
// the tag grids back as they were before it, so that the page's file and the
// grids agree.

#include "shell/modal_form.h"
#include "texima_book.h"

#include <array>
#include <map>

namespace shell {
class ItemForm;
class TKMemoFrame;
}

namespace pages {

class TMTexImaW;

class TPonTexImaW : public shell::ModalForm
{
    Q_OBJECT
public:
    // row: the page table's row of the page (its number).
    TPonTexImaW(TMTexImaW &editor, int row);

    shell::TKMemoFrame *MemoFrame() const { return m_frame; }
    int page() const { return m_page; }
    int current(texima::TagKind kind) const { return m_current[int(kind)]; }

    // The tag buttons of a kind.
    void stepBack(texima::TagKind kind);
    void stepForward(texima::TagKind kind);
    void DeleteTagEntry(texima::TagKind kind);
    // Whether the item on show has content; its columns 2 on as stored.
    bool hasContent(texima::TagKind kind) const;
    QStringList itemData(texima::TagKind kind) const;
    // Stores the item on show (StoreTagEntry).
    void StoreTagEntry(texima::TagKind kind);
    // Fills the kind's fields from its row of the current number, or with
    // the values of a number without an item.
    void showItem(texima::TagKind kind);

    void EtiquetasClick();
    void AceptarMenuClick();
    void SpeedButton2Click(); // menu entry up
    void SpeedButton8Click(); // menu entry down
    void SpeedButton7Click(); // delete the menu entry
    void Alter1EscolleClick();
    void PickPicture(const QString &file);
    void Ima1Change();
    void Label10Click();
    void engade14Click();
    void PalabraAceptarClick();
    void PalabraCancelarClick();
    void closeRequested() override;

private:
    void build();
    void fill();
    void loadText();
    void setTagLabels(texima::TagKind kind);
    void moveEntry(int from, int to);
    // Stores the menu entry's fields into the entry they show; false, with the
    // reason told, when they cannot be.
    bool storeEntry();
    TMTexImaW &m_editor;
    texima::Book m_book;
    int m_page;
    shell::TKMemoFrame *m_frame = nullptr;
    shell::ItemForm *m_entryForm = nullptr;
    std::array<int, texima::TagKindCount> m_current{};
    // The tag grids as they were before the first deletion of this opening.
    std::map<QString, std::vector<QStringList>> m_beforeDeletion;
};

// The border styles, as the combo boxes list them.
inline constexpr const char *Borders = "dashed|dotted|double|groove|none|ridge|solid";

} // namespace pages
