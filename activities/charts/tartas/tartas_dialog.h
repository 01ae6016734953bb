#pragma once
// The sector dialog of the pie chart: a value list per sector with the
// offered steps of the editor's increment, the share of each sector in
// percent and the sum, kept up to date while the author picks. Accept writes
// the values and shares into the editor's table; cancel writes nothing.

#include "shell/modal_form.h"

#include <QList>

class QComboBox;
class QLabel;

namespace activities {

class TATartasW;

class TPonTartaW : public shell::ModalForm
{
    Q_OBJECT
public:
    explicit TPonTartaW(TATartasW &editor);

    QComboBox *list(int sector) const { return m_lists[sector - 1]; }
    QLabel *share(int sector) const { return m_shares[sector - 1]; }
    QLabel *Total() const { return m_total; }

    // Takes the names, headings, offered values and stored values and shares
    // from the editor. A stored value not among the steps is offered too, so
    // that no list is left without a choice. Throws formkit::ConversionError
    // for a stored value that is no whole number.
    void Fill();
    // The show steps: the totals, then only the named sectors' rows visible.
    void FormShow();
    // The sum, its warning beyond 40 steps of the increment, and the shares.
    void UpdateTotals();
    void PalabraAceptarClick();
    void PalabraCancelarClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TATartasW &m_editor;
    QList<QLabel *> m_names;
    QList<QComboBox *> m_lists;
    QList<QLabel *> m_shares;
    QLabel *m_total = nullptr;
    // While the lists are filled, their changes are not the author's.
    bool m_filling = false;
};

} // namespace activities
