#include "health/common/ServiceLine.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/lookupcore/FindContUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Formats.h"
#include "platform/widgets/Editors.h"
#include "platform/data/DataSource.h"

#include <QHBoxLayout>

using FormHelpers::fieldLargeInt;
using FormHelpers::fieldMoney;
using FormHelpers::fieldText;

namespace serviceline {

QWidget* withName(QWidget* parent, QWidget* editor, TDataSource* source, const char* field)
{
    auto* box = new QWidget(parent);
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    editor->setParent(box);
    h->addWidget(editor);
    auto* name = new Label(QString(), box, QStringLiteral("lb") + QLatin1String(field));
    name->setDataBinding(source, QString::fromLatin1(field));
    name->setMinimumWidth(220);
    h->addWidget(name, 1);
    return box;
}

bool in(const QString& value, std::initializer_list<const char*> set)
{
    for (const char* s : set)
        if (value == QLatin1String(s))
            return true;
    return false;
}

void put(TClientDataSet* ds, const char* name, const QVariant& value)
{
    if (TField* f = ds->FindField(QString::fromLatin1(name)))
        value.isValid() ? f->SetValue(value) : f->Clear();
}

QVariant valueOf(TClientDataSet* ds, const char* name)
{
    TField* f = ds && ds->Active() && !ds->IsEmpty() ? ds->FindField(QString::fromLatin1(name)) : nullptr;
    return f && !f->IsNull() ? f->Value() : QVariant();
}

void editRecord(TClientDataSet* ARecord)
{
    if (ARecord->State() == dsBrowse)
        ARecord->Edit();
}

bool startNewLine(TClientDataSet* ARecord, TClientDataSet* APrevious)
{
    APrevious->Close();
    if (ARecord->Active() && !ARecord->IsEmpty())
        CopyRecordCDS(ARecord, APrevious, true);
    const bool kept = APrevious->Active() && !APrevious->IsEmpty();
    ARecord->EmptyDataSet();
    ARecord->Append();
    return kept;
}

void carryProfessionals(TClientDataSet* ARecord, TClientDataSet* APrevious)
{
    for (const char* f : {"MedicoId", "CodigoUsr", "NombreUsr", "OrdenaId", "CodigoOrd", "NombreOrd", "ProyectoId",
                          "CodigoProy", "NombreProy"})
        put(ARecord, f, valueOf(APrevious, f));
}

void addServiceTypes(ImageComboBox& ACombo)
{
    ACombo.Items().Add(QStringLiteral("Consulta Externa"), QStringLiteral("E"));
    ACombo.Items().Add(QStringLiteral("Urgencias"), QStringLiteral("U"));
    ACombo.Items().Add(QStringLiteral("Hospitalización"), QStringLiteral("H"));
}

void addSurgicalChoices(ImageComboBox& AViaAcceso, ImageComboBox& ATipoEspecial)
{
    AViaAcceso.Items().Add(QStringLiteral("Unica vía"), QStringLiteral("1"));
    AViaAcceso.Items().Add(QStringLiteral("Distinta vía"), QStringLiteral("2"));
    ATipoEspecial.Items().Add(QStringLiteral("Mismo Cirujano"), QStringLiteral("1"));
    ATipoEspecial.Items().Add(QStringLiteral("Diferentes Especialistas"), QStringLiteral("2"));
}

qint64 precioIdProducto(TClientDataSet* AHeader, const QString& ATipoRegId)
{
    const qint64 second = fieldLargeInt(AHeader, QStringLiteral("Precio2Id"));
    if (in(ATipoRegId, {"M", "T"}) && second > 0)
        return second;
    return fieldLargeInt(AHeader, QStringLiteral("PrecioId"));
}

QString serviceRefusal(TClientDataSet* AProduct)
{
    if (!AProduct->Active() || AProduct->IsEmpty())
        return QStringLiteral("El código de Servicio especificado no fue encontrado");
    if (fieldText(AProduct, QStringLiteral("Estado")) != QLatin1String("AC"))
        return QStringLiteral("El servicio / producto especificado se encuentra bloqueado");
    return QString();
}

void takeService(TClientDataSet* ARecord, TClientDataSet* AProduct, std::initializer_list<const char*> AMore)
{
    editRecord(ARecord);
    for (const char* f :
         {"ProductoId", "NombreProd", "TipoRegId", "ProyectoId", "CodigoProy", "NombreProy", "Concepto"})
        put(ARecord, f, valueOf(AProduct, f));
    for (const char* f : AMore)
        put(ARecord, f, valueOf(AProduct, f));
    put(ARecord, "DetalleInv", valueOf(AProduct, "DetalleInv"));
    put(ARecord, "ProgPyPId", QVariant());
    put(ARecord, "RegistroPyP", QVariant());
    put(ARecord, "CodigoPyP", QString());
    put(ARecord, "NombrePyP", QString());
}

QString loadTariffs(TTCPClient& ACn, TClientDataSet* ATariffs, ImageComboBox& ACombo, qint64 APrecioId,
                    qint64 AProductoId, bool& AFilling)
{
    {
        TTCPClientCall call(ACn, QStringLiteral("getTarifasParamsPyP"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("PrecioId"), int64_t(APrecioId));
        call->AddParam(QStringLiteral("ProductoId"), int64_t(AProductoId));
        // A reply without tariffs has none: never those of the product before.
        takeReplyTable(call.client(), ATariffs, nullptr, QStringLiteral("result"), true);
    }
    AFilling = true;
    FormHelpers::ScopeExit filled([&AFilling] { AFilling = false; });
    ACombo.Items().Clear();
    if (!ATariffs->Active())
        return QString();
    for (ATariffs->First(); !ATariffs->Eof(); ATariffs->Next())
        ACombo.Items().Add(fieldText(ATariffs, QStringLiteral("CodigoTar")) + QStringLiteral(" - ")
                               + fieldText(ATariffs, QStringLiteral("Descripcion")),
                           fieldText(ATariffs, QStringLiteral("CodigoTar")));
    ATariffs->First();
    return ATariffs->IsEmpty() ? QString() : fieldText(ATariffs, QStringLiteral("CodigoTar"));
}

QString loadContractTariffs(TTCPClient& ACn, TClientDataSet* ATariffs, ImageComboBox& ACombo, qint64 AProductoId,
                            qint64 AContratoId)
{
    ACombo.Items().Clear();
    {
        TTCPClientCall call(ACn, QStringLiteral("getTarifasArticulo"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("ProductoId"), int64_t(AProductoId));
        call->AddParam(QStringLiteral("ContratoId"), int64_t(AContratoId));
        // A reply without tariffs has none: never those of the product before.
        takeReplyTable(call.client(), ATariffs, nullptr, QStringLiteral("result"), true);
    }
    if (!ATariffs->Active())
        return QString();
    QString last;
    for (ATariffs->First(); !ATariffs->Eof(); ATariffs->Next()) {
        last = fieldText(ATariffs, QStringLiteral("CodigoTar"));
        ACombo.Items().Add(fieldText(ATariffs, QStringLiteral("Descripcion")) + QStringLiteral(" - (") + last + QLatin1Char(')'),
                           last);
    }
    return last;
}

QString tariffDescription(ImageComboBox& ACombo, const QString& ACode)
{
    const QString text = ACombo.Items().descriptionOf(ACode);
    const int dash = text.indexOf(QStringLiteral(" - "));
    return dash >= 0 ? text.mid(dash + 3) : text;
}

ServicePrice priceService(TTCPClient& ACn, const ServicePriceQuery& q)
{
    TTCPClientCall call(ACn, QStringLiteral("LiquidarServicioOrden"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("HistoriaId"), int64_t(q.HistoriaId));
    call->AddParam(QStringLiteral("ContratoId"), int64_t(q.ContratoId));
    call->AddParam(QStringLiteral("TipoSerId"), q.TipoSerId);
    call->AddParam(QStringLiteral("ProductoId"), int64_t(q.ProductoId));
    call->AddParam(QStringLiteral("CodigoTar"), q.CodigoTar);
    call->AddParam(QStringLiteral("ProgPyPId"), int64_t(q.ProgPyPId));
    if (q.sendDate)
        call->AddParam(QStringLiteral("FechaDoc"), q.FechaDoc);
    call->ExecuteUpdate();
    ServicePrice price;
    price.unit = call->getValueCurr(QStringLiteral("ValorUNT"), false);
    price.pct = call->getValueCurr(QStringLiteral("PorcenCGO"), false);
    // The currency of this price or none: never the one of the service priced before.
    if (q.Moneda)
        takeReplyTable(call.client(), q.Moneda, nullptr, QStringLiteral("Moneda"), false, true);
    return price;
}

healthcharges::Split recordShares(TClientDataSet* ARecord)
{
    healthcharges::Split s;
    s.ValorUSR = fieldMoney(ARecord, QStringLiteral("ValorUSR"));
    s.ValorEPS = fieldMoney(ARecord, QStringLiteral("ValorEPS"));
    return s;
}

void writeSplit(TClientDataSet* ARecord, const healthcharges::Split& ASplit, bool AWithPercentage)
{
    const std::pair<const char*, Currency> amounts[] = {{"ValorTOT", ASplit.ValorTOT}, {"PorcenCGO", ASplit.PorcenCGO},
                                                        {"ValorCGO", ASplit.ValorCGO}, {"ValorUSR", ASplit.ValorUSR},
                                                        {"ValorEPS", ASplit.ValorEPS}};
    for (const auto& [name, value] : amounts) {
        if (!AWithPercentage && qstrcmp(name, "PorcenCGO") == 0)
            continue;
        if (TField* f = ARecord->FindField(QString::fromLatin1(name)))
            f->SetAsCurrency(value);
    }
}

ServiceLineLookups::~ServiceLineLookups()
{
    release();
}

void ServiceLineLookups::bind(TTCPClient* AFind, LookupComboBox& AService, LookupComboBox& APerformer,
                              LookupComboBox& AOrderer, LookupComboBox& AProgramme, LookupComboBox& ACostCentre,
                              LookupComboBox* AInsurer)
{
    if (!AFind)
        return;
    m_hosp = new TFindHosp(nullptr, AFind);
    m_hosp->BuscarProcedimiento(&AService, 0);
    m_hosp->BuscarPersonal(&APerformer);
    m_hosp->BuscarPersonal(&AOrderer);
    m_hosp->BuscarProgramaPyP(&AProgramme);
    if (AInsurer)
        m_hosp->BuscarEntidad(AInsurer);
    m_cont = new TFindCont2(nullptr, AFind);
    m_cont->BuscarProyecto(&ACostCentre);
    setActive(false);
}

void ServiceLineLookups::setActive(bool AActive)
{
    if (m_hosp)
        m_hosp->setActive(AActive);
    if (m_cont)
        m_cont->setActive(AActive);
}

void ServiceLineLookups::release()
{
    delete m_hosp;
    m_hosp = nullptr;
    delete m_cont;
    m_cont = nullptr;
}

bool isOnceOnlyConcept(const QString& AConcepto)
{
    return in(AConcepto, {"01", "06"});
}

bool linesHoldService(TClientDataSet* ALines, qint64 AProductoId)
{
    if (!ALines || !ALines->Active() || !ALines->FindField(QStringLiteral("ProductoId")))
        return false;
    const QVariant found = ALines->Lookup(QStringLiteral("ProductoId"), AProductoId, QStringLiteral("ProductoId"));
    return found.isValid() && !found.isNull();
}

QString shareOverLimit(TClientDataSet* ARecord, bool AByHand)
{
    const Currency limit = fieldMoney(ARecord, AByHand ? QStringLiteral("ValorTOT") : QStringLiteral("ValorCGO"));
    if (fieldMoney(ARecord, QStringLiteral("ValorUSR")) <= limit)
        return QString();
    return QStringLiteral("El valor especificado es mayor al valor requerido (")
           + FormatCurr(QStringLiteral("#,##0"), limit) + QLatin1Char(')');
}

} // namespace serviceline
