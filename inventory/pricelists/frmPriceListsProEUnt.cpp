#include "inventory/pricelists/frmPriceListsProEUnt.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "inventory/common/InventoryChecks.h"
#include "inventory/pricelists/PromoDays.h"
#include "inventory/pricelists/dmPriceListsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>

namespace {

// A group of the range: a detail group, its id and name kept beside its code; emptied,
// its id and name go with it.
CodeCheck promoGroupCheck(const char* AObject, const char* AIdField, const char* ANameField)
{
    CodeCheck c = detailGroupCheck(QLatin1String(AObject));
    c.assign = {{QLatin1String(AIdField), QStringLiteral("GrupoId")}, {QLatin1String(ANameField), QStringLiteral("NombreGrp")}};
    c.emptiedClears = {QLatin1String(AIdField), QLatin1String(ANameField)};
    return c;
}

const CatalogEditorSpec kProE{
    .formClass = "TfrmPriceListsProE",
    .caption = " Promoción ",
    .page = " Promoción ",
    .dataModule = makePriceListsData,
    .keys = {{"PromoId", EditorKey::Str}},
    .load = {.method = "getDescuentoPromocion", .params = {ctx("PromoId")}, .fieldsTemplate = "tbPromFld"},
    .fields = {{.objectName = "dbCodigoPro", .field = "CodigoPro", .label = "&Código :", .kind = EditorKind::Upper},
               {.objectName = "dbTipoPrmId", .field = "TipoPrmId", .label = "Tipo Promoción :",
                .kind = EditorKind::ImageCombo, .items = {{"1", "Descuento en Precio"}, {"2", "Descuento en I.V.A."}},
                .beside = true},
               {.objectName = "dbNombrePro", .field = "NombrePro", .label = "&Nombre :", .kind = EditorKind::Upper},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "&Descripción :", .kind = EditorKind::Memo},
               {.objectName = "dbCodigoGrpIni", .field = "CodigoGrpIni", .label = "&Grupo Inicial :",
                .kind = EditorKind::Lookup, .lookup = "BuscarGrupoProd", .nameField = "NombreGrupIni", .upperCase = true},
               {.objectName = "dbCodigoGrpFin", .field = "CodigoGrpFin", .label = "Gru&po Final :",
                .kind = EditorKind::Lookup, .lookup = "BuscarGrupoProd", .nameField = "NombreGrupFin", .upperCase = true},
               {.objectName = "dbFechaIni", .field = "FechaIni", .label = "Fecha &Inicio :", .kind = EditorKind::Date},
               {.objectName = "dbHoraIni", .field = "HoraIni", .label = "Ho&ra Inicio :", .kind = EditorKind::Time,
                .beside = true},
               {.objectName = "dbFechaFin", .field = "FechaFin", .label = "Fecha &Final :", .kind = EditorKind::Date},
               {.objectName = "dbHoraFin", .field = "HoraFin", .label = "Hora Fi&nal :", .kind = EditorKind::Time,
                .beside = true},
               // The row of the day boxes (laid out by the form).
               {.objectName = "dbAplica", .label = "Aplica :", .kind = EditorKind::Display},
               {.objectName = "dbDescuento", .field = "Descuento", .label = "Descuen&to (%) :", .kind = EditorKind::Calc,
                .format = "0.00"},
               {.objectName = "dbCantidadMax", .field = "CantidadMax", .label = "Cantidad Máxima  :",
                .kind = EditorKind::Calc, .format = "#,##0.##", .beside = true},
               {.objectName = "dbPrecioMax", .field = "PrecioMax", .label = "Precio Máximo Unidad :",
                .kind = EditorKind::Calc, .format = "#,##0.##"}},
    .newDefaults = {{"Descuento", 0}, {"DiaAplica", PromoDays::kAllDays}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .copy = CopySpec{.key = "PromoId", .emptied = {"CodigoPro"}},
    .required = {{.objectName = "dbCodigoPro", .message = "No se ha especificado el Código para la Promoción"},
                 {.objectName = "dbNombrePro", .message = "No se ha especificado el Nombre para la Promoción"},
                 {.objectName = "dbFechaIni", .message = "No se ha especificado la Fecha Inicial para la Promoción"},
                 {.objectName = "dbFechaFin", .message = "No se ha especificado la Fecha Final para la Promoción"}},
    .checks = {promoGroupCheck("dbCodigoGrpIni", "GrupoIdIni", "NombreGrupIni"),
               promoGroupCheck("dbCodigoGrpFin", "GrupoIdFin", "NombreGrupFin")},
    .picks = {{.objectName = "dbCodigoGrpIni", .library = "INVENTORYSETTINGS.BPL", .cls = "TfrmInventorySettingsGrup"},
              {.objectName = "dbCodigoGrpFin", .library = "INVENTORYSETTINGS.BPL", .cls = "TfrmInventorySettingsGrup",
               .spaceOpens = false}},
    .saveMethod = "ActualizarDescuentoProm",
    .resultName = "Promociones",
};

// The day flags from DiaAplica, before each post of the record.
void diasDesdeMascara(TClientDataSet& ARec)
{
    TField* mascara = ARec.FindField(QStringLiteral("DiaAplica"));
    if (!mascara)
        return;
    const PromoDays::Days days = PromoDays::daysOf(mascara->IsNull() ? 0 : mascara->AsInteger());
    for (int i = 1; i <= 7; ++i)
        if (TField* f = ARec.FindField(QStringLiteral("Dia%1").arg(i)))
            f->SetAsString(days[size_t(i - 1)] ? QStringLiteral("S") : QStringLiteral("N"));
}

} // namespace

TfrmPriceListsProE::TfrmPriceListsProE(QObject* AOwner) : CatalogEditorForm(kProE, AOwner) {}

void TfrmPriceListsProE::afterBuild()
{
    tbRegistro()->BeforePost = [](TClientDataSet& rec) { diasDesdeMascara(rec); };

    // The day boxes in two rows where the row "Aplica :" stands.
    QWidget* fila = control(QStringLiteral("dbAplica"));
    auto* grid = static_cast<QGridLayout*>(tsCaptura()->layout());
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(fila), &row, &column, &rows, &columns);
    fila->hide();
    auto* pnDias = new QWidget(tsCaptura());
    pnDias->setObjectName(QStringLiteral("pnDias"));
    auto* dias = new QGridLayout(pnDias);
    dias->setContentsMargins(0, 0, 0, 0);
    struct Dia {
        int numero;   // Dia1 Sunday ... Dia7 Saturday
        const char* caption;
        int row, column;
    };
    static constexpr Dia kDias[] = {{2, "&Lunes", 0, 0},   {4, "M&iercoles", 0, 1}, {6, "&Viernes", 0, 2},
                                    {1, "&Domingo", 0, 3}, {3, "&Martes", 1, 0},    {5, "&Jueves", 1, 1},
                                    {7, "&Sábado", 1, 2}};
    for (const Dia& d : kDias) {
        auto* box = new CheckBox(QString::fromUtf8(d.caption), pnDias, QStringLiteral("dbDia%1").arg(d.numero));
        box->setDataBinding(dsRegistro(), QStringLiteral("Dia%1").arg(d.numero));
        dias->addWidget(box, d.row, d.column);
        dbDia[d.numero - 1] = box;
    }
    // A day checked or unchecked counts in DiaAplica at once: every later post of the
    // record draws the boxes from it again.
    for (CheckBox* box : dbDia)
        box->OnChange = [this] {
            PromoDays::Days days{};
            for (int i = 0; i < 7; ++i)
                days[size_t(i)] = dbDia[i]->Checked();
            TClientDataSet* rec = tbRegistro();
            if (!rec->Active() || rec->IsEmpty())
                return;
            if (rec->State() == dsBrowse)
                rec->Edit();
            rec->FieldByName(QStringLiteral("DiaAplica"))->SetAsInteger(PromoDays::maskOf(days));
        };
    grid->addWidget(pnDias, row, column, 1, 4);
}

void TfrmPriceListsProE::extraChecks()
{
    const Currency descuento = FormHelpers::fieldMoney(tbRegistro(), QStringLiteral("Descuento"));
    if (descuento < Currency() || descuento > Currency::fromInt(100))
        RaiseException(control(QStringLiteral("dbDescuento")),
                       QString::fromUtf8("El valor especificado para el descuento sobre venta no es un valor válido"));
}

void TfrmPriceListsProE::beforeSave()
{
    TClientDataSet* rec = tbRegistro();
    PromoDays::Days days{};
    for (int i = 1; i <= 7; ++i)
        days[size_t(i - 1)] = FormHelpers::fieldText(rec, QStringLiteral("Dia%1").arg(i)) == QLatin1String("S");
    rec->Edit();
    rec->FieldByName(QStringLiteral("DiaAplica"))->SetAsInteger(PromoDays::maskOf(days));
    rec->Post();
}

QUORLA_REGISTER_FORM(TfrmPriceListsProE);
