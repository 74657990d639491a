#pragma once
// The product classifications: the codes of one of the company's classification trees
// (up to five, each named by the company; "MODULO=CONTABLE" the trees of third
// parties), the tree chosen in the bar's selector or fixed by "CodClasif". Also the
// classification pick list ("RETURN=SI" returns CodigoAlt). Codes are loaded in bulk
// from the clipboard or a file into the tree shown.
#include "framework/formfoundation/catalog/CatalogLoadActions.h"

#include <QList>

class QComboBox;
class QLabel;

class TfrmInventorySettingsClas : public CatalogLoadListForm {
    Q_OBJECT
public:
    explicit TfrmInventorySettingsClas(QObject* AOwner = nullptr);

    int FCodClasif = 0;          // the tree shown (0: none)
    QString FModulo;             // the MODULO line received
    int FBaseIdx = 0;            // 0 product trees, 10 trees of third parties
    QList<int> FClasifica;       // the tree each selector entry stands for
    QComboBox* cbClasifica = nullptr;
    QLabel* lbClasifica = nullptr;

    // The selector from the company's tree names (unnamed trees left out); the tree
    // received is selected, else the first named one.
    void CargarClasificaciones();
    // The selected entry's tree, loaded.
    void cbClasificaChange();

protected:
    void createActions() override;
    // Codes are loaded into a tree: none without one.
    bool loadsAllowed() const override;
    // The call by MODULO, the trees the company named, the tree to show.
    void afterCreate(StringList& AParams) override;
    // Without a named tree nothing is asked and the list stays empty.
    void doUpdateForm(StringList& AParams) override;
    // The caption is the tree's name.
    void afterLoad() override;
};
