#pragma once
// The free Blockly page's editor: the categories and blocks of the library
// that the page's toolbox offers, the workspace's options and size, the
// page's colours and corners, and the statement. The learner builds any
// program and runs it with the page's button; nothing is scored.

#include "formkit/form.h"

#include <QString>
#include <span>

class QShowEvent;

namespace activities {

namespace mblockly {

// A category of the toolbox: its tab, its box, its name edit and default
// name, its colour, its block boxes and the button that sets them all.
struct Category
{
    const char *tab;
    const char *box;
    const char *nameEdit;
    const char *defaultName;
    // The text key of the category's name, which the name edit starts with.
    const char *nameKey;
    // The text key of its blocks' readable names, a "#"-ended list in the blocks' order.
    const char *blockNamesKey;
    int colour;
    // The library's dynamic category ("PROCEDURE", "VARIABLE"); null for a
    // category of listed blocks.
    const char *custom;
    const char *allBoxesButton;
};

// The eight categories in the toolbox's order.
std::span<const Category> Categories();

// A block box and the toolbox line it writes.
struct OfferedBlock
{
    const char *box;
    const char *line;
};
// The block boxes of a category's tab, in their order.
std::span<const OfferedBlock> BlocksOf(const Category &category);

// Saves the page as a project file ("S" for save as): the statement, its
// font and its sounds.
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

} // namespace mblockly

class TMBlocklyW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TMBlocklyW(QWidget *parent = nullptr);

    void FormShow();
    // Every other block box of the category's tab takes the state of its
    // first box.
    void SetAllBlocks(const mblockly::Category &category);
    void esquinaRectaClick();
    void esquinaCurvaClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();
};

} // namespace activities
