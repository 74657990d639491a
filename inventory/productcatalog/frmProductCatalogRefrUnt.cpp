// "Valor de Referencia": one normal range of a product's variable (sex, age band, lower and
// upper limit, description), edited on a copy of the variable editor's row; it hands the
// row back with the operation (0 add, 1 change, 2 remove) and sends nothing to the server:
// the ranges are stored with the variable.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "inventory/productcatalog/dmProductCatalogUnt.h"
#include "platform/data/ClientDataSet.h"

namespace {

const CatalogEditorSpec kRefr{
    .formClass = "TfrmProductCatalogRefr",
    .caption = "Valor de Referencia",
    .page = " Valor de Referencia ",
    .dataModule = makeProductCatalogData,
    .load = {.target = "tbRegistro"},
    .fields = {{.objectName = "dbSexoMF", .field = "SexoMF", .label = "&Sexo :", .kind = EditorKind::ImageCombo,
                .items = {{"A", "Ambos Sexos"}, {"M", "Masculino"}, {"F", "Femenino"}}},
               {.objectName = "dbEdadIni", .field = "EdadIni", .label = "Edad &Desde :", .kind = EditorKind::Calc,
                .format = "0.##"},
               {.objectName = "dbEdadFin", .field = "EdadFin", .label = "&Hasta :", .kind = EditorKind::Calc,
                .format = "0.##", .beside = true},
               {.objectName = "dbLimiteInf", .field = "LimiteInf", .label = "Valor &Mínimo :", .kind = EditorKind::Calc,
                .format = "0.##"},
               {.objectName = "dbLimiteSup", .field = "LimiteSup", .label = "Valor Má&ximo :", .kind = EditorKind::Calc,
                .format = "0.##", .beside = true},
               {.objectName = "dbReferencia", .field = "Referencia", .label = "&Descripción :", .kind = EditorKind::Memo}},
    .line = LineEditorSpec{.rowName = "Referencia", .deleteVerb = "Retirar "},
};

class TfrmProductCatalogRefr : public CatalogEditorForm {
public:
    explicit TfrmProductCatalogRefr(QObject* AOwner = nullptr) : CatalogEditorForm(kRefr, AOwner) {}

protected:
    void afterBuild() override
    {
        // A variable whose ranges were never loaded still takes a first range of their layout.
        TClientDataSet* rec = tbRegistro();
        rec->FieldDefs().Clear();
        rec->FieldDefs().Add(QStringLiteral("SexoMF"), ftString, 1);
        rec->FieldDefs().Add(QStringLiteral("EdadIni"), ftFloat);
        rec->FieldDefs().Add(QStringLiteral("EdadFin"), ftFloat);
        rec->FieldDefs().Add(QStringLiteral("LimiteInf"), ftFloat);
        rec->FieldDefs().Add(QStringLiteral("LimiteSup"), ftFloat);
        rec->FieldDefs().Add(QStringLiteral("Referencia"), ftMemo);
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmProductCatalogRefr);
