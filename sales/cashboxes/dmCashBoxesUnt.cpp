#include "sales/cashboxes/dmCashBoxesUnt.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/StringList.h"

namespace {

// The list and its criteria open under the module's library and ask the server's
// accounting class.
const CatalogDefaults kDefaults{.library = "CASHBOXES.BPL", .serverClass = "TContable", .module = "CASHBOXES"};
QUORLA_CATALOG_DEFAULTS(kDefaults);

QList<DataSetSpec> tables()
{
    QList<DataSetSpec> out;
    for (const char* name : {"tbCaja", "tbTrabajo"})
        out.append(DataSetSpec{QString::fromLatin1(name), {}, {}, {}});
    out.append(DataSetSpec{QStringLiteral("tbMovito"), {}, &TdmCashBoxes::tbMovitoBeforePost, {}});
    out.append(DataSetSpec{QStringLiteral("tbCajas"), {}, {}, {}});
    // The criteria start empty: the first list asks the server's default list.
    out.append(DataSetSpec{QStringLiteral("tbParams"),
                           {{QStringLiteral("CajeroId"), ftInteger},
                            {QStringLiteral("FechaIni"), ftDateTime},
                            {QStringLiteral("FechaFin"), ftDateTime},
                            {QStringLiteral("Estado"), ftString, 2},
                            {QStringLiteral("PrefijoId"), ftInteger}},
                           {},
                           {}});
    for (const char* name : {"tbArqueo", "tbResumen"})
        out.append(DataSetSpec{QString::fromLatin1(name), {}, {}, {}});
    out.append(DataSetSpec{QStringLiteral("tbMovitoFld"),
                           {{QStringLiteral("Efectivo"), ftCurrency},
                            {QStringLiteral("Bancos"), ftCurrency},
                            {QStringLiteral("Anticipo"), ftCurrency},
                            {QStringLiteral("NumeroDocAf"), ftString, 20}},
                           {},
                           {}});
    return out;
}

Currency money(TClientDataSet& ADataSet, const QString& AField)
{
    TField* f = ADataSet.FindField(AField);
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

} // namespace

QString cashBoxesProgram(const QString& AModulo)
{
    return AModulo.compare(QLatin1String("SALUD"), Qt::CaseInsensitive) == 0 ? kCashBoxesHealthProgram
                                                                               : kCashBoxesLibrary;
}

TdmCashBoxes::TdmCashBoxes(QObject* AOwner) : ModuleData(AOwner, tables())
{
    setObjectName(QStringLiteral("dmCashBoxes"));
    tbCaja = dataset(QStringLiteral("tbCaja"));
    tbTrabajo = dataset(QStringLiteral("tbTrabajo"));
    tbMovito = dataset(QStringLiteral("tbMovito"));
    tbCajas = dataset(QStringLiteral("tbCajas"));
    tbParams = dataset(QStringLiteral("tbParams"));
    tbArqueo = dataset(QStringLiteral("tbArqueo"));
    tbResumen = dataset(QStringLiteral("tbResumen"));
    tbMovitoFld = dataset(QStringLiteral("tbMovitoFld"));
}

void TdmCashBoxes::tbMovitoBeforePost(TClientDataSet& ADataSet)
{
    if (TField* efectivo = ADataSet.FindField(QStringLiteral("Efectivo"))) {
        const Currency neto = money(ADataSet, QStringLiteral("Debito")) - money(ADataSet, QStringLiteral("Credito"));
        TField* tipo = ADataSet.FindField(QStringLiteral("TipoCtaId"));
        const int tipoCta = tipo && !tipo->IsNull() ? tipo->AsInteger() : 0;
        TField* bancos = ADataSet.FindField(QStringLiteral("Bancos"));
        TField* anticipo = ADataSet.FindField(QStringLiteral("Anticipo"));
        TField* target = tipoCta == 1 ? efectivo : tipoCta == 2 ? bancos : anticipo;
        for (TField* f : {efectivo, bancos, anticipo})
            if (f && f != target)
                f->Clear();
        if (target)
            target->SetAsCurrency(neto);
    }
    TField* tipoAf = ADataSet.FindField(QStringLiteral("TipoDocAf"));
    TField* numero = ADataSet.FindField(QStringLiteral("NumeroDocAf"));
    TField* documentoAf = ADataSet.FindField(QStringLiteral("DocumentoAf"));
    if (tipoAf && numero && documentoAf && !documentoAf->IsNull() && documentoAf->AsLargeInt() > 0)
        numero->SetAsString(DocKey{tipoAf->AsString(), documentoAf->AsLargeInt()}.text());
}

void TdmCashBoxes::CalcularSubTotal(TClientDataSet& ADataSet)
{
    const Currency unidad = money(ADataSet, QStringLiteral("ValorUnd"));
    if (unidad <= Currency())
        return;
    TField* cantidad = ADataSet.FindField(QStringLiteral("Cantidad"));
    TField* subTotal = ADataSet.FindField(QStringLiteral("SubTotal"));
    if (!subTotal)
        return;
    const Currency piezas = cantidad && !cantidad->IsNull() ? cantidad->AsCurrency() : Currency();
    subTotal->SetAsCurrency(piezas * unidad);
}

void TdmCashBoxes::GenerarResumenXCuenta()
{
    tbResumen->Close();
    if (!tbMovito->Active() || tbMovito->FieldDefs().Count() == 0)
        return;
    tbResumen->FieldDefs().Assign(tbMovito->FieldDefs());
    tbResumen->CreateDataSet();
    tbMovito->SetIndexFieldNames(QStringLiteral("FormaPagId"));
    QString anterior = QStringLiteral(".");
    bool pendiente = false;
    const auto copy = [this](const char* field) {
        TField* to = tbResumen->FindField(QString::fromLatin1(field));
        TField* from = tbMovito->FindField(QString::fromLatin1(field));
        if (to && from)
            copyFieldValue(from, to);
    };
    for (tbMovito->First(); !tbMovito->Eof(); tbMovito->Next()) {
        TField* forma = tbMovito->FindField(QStringLiteral("FormaPagId"));
        const QString clave = forma ? forma->AsString() : QString();
        if (clave != anterior) {
            if (pendiente)
                tbResumen->Post();
            tbResumen->Append();
            copy("FormaPagId");
            copy("NombrePago");
            copy("TipoCtaId");
            for (const char* f : {"Debito", "Credito"})
                if (TField* to = tbResumen->FindField(QString::fromLatin1(f)))
                    to->SetAsCurrency(Currency());
            pendiente = true;
            anterior = clave;
        }
        for (const char* f : {"Debito", "Credito"})
            if (TField* to = tbResumen->FindField(QString::fromLatin1(f)))
                to->SetAsCurrency(to->AsCurrency() + money(*tbMovito, QString::fromLatin1(f)));
    }
    if (pendiente)
        tbResumen->Post();
    tbResumen->First();
}

void TdmCashBoxes::FormatoCaja()
{
    if (!tbCaja->Active())
        return;
    if (TField* monto = tbCaja->FindField(QStringLiteral("MontoIni")))
        monto->SetDisplayFormat(QStringLiteral("#,##0"));
    if (TField* fecha = tbCaja->FindField(QStringLiteral("FechaApr")))
        fecha->SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
}

void TdmCashBoxes::AplicarCaja(TClientDataSet* AList, const StringList& AResults)
{
    TClientDataSet* caja = TfrmBase::getClientDataSet(AResults, QStringLiteral("Caja"));
    if (!AList || !caja || !caja->Active() || caja->IsEmpty())
        return;
    if (!AList->Active()) {
        AList->FieldDefs().Assign(caja->FieldDefs());
        AList->CreateDataSet();
    }
    TField* id = caja->FindField(QStringLiteral("CajaId"));
    const bool existe = id && AList->FindField(QStringLiteral("CajaId")) &&
                        AList->Locate(QStringLiteral("CajaId"), id->Value());
    UpdateRecordCDS(caja, AList, existe ? rcMod : rcAdd, existe ? QStringLiteral("CajaId") : QString());
}

ModuleData* makeCashBoxesData(QObject* owner)
{
    return new TdmCashBoxes(owner);
}
