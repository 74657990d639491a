// "Cambiar Cuenta": the server replaces one account by another in the lines of the posted
// accounting documents of a date range, optionally only those of some prefixes, document
// types, books, document numbers, cost centre or third party. The new account must be an
// auxiliary account open to movements; the account replaced may be blocked (that is often
// why it is replaced). Posted documents change, so the swap is confirmed first.
#include "accounting/accountswap/dmAccountSwapUnt.h"
#include "accounting/common/BooksChoice.h"
#include "accounting/common/CostCentreCheck.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/QuotedCodes.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/SmallEditors.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <limits>

namespace {

class TfrmAccountSwapView;
TfrmAccountSwapView& form(ProcessPanel& p);
void checkRequired(ProcessPanel& p);
QString question(ProcessPanel& p);
void fillParams(ProcessPanel& p, TTCPClient& cn);

// The longest list the server's "Prefijos" and "TiposDoc" take.
constexpr int kListLength = 120;

const ProcessSpec kSwap{
    .formClass = "TfrmAccountSwapView",
    .caption = "Cambiar Cuenta",
    .page = " Cambiar Cuenta",
    .library = kAccountSwapBpl,
    .dataModule = [](QObject* o) { return new TdmAccountSwap(o); },
    .steps = {{.name = "acAceptar",
               .button = "&Aceptar",
               .checks = checkRequired,
               .question = question,
               .cls = "TContable",
               .method = "CambiarCuentaDetalleDoc",
               .params = fillParams,
               .done = [](ProcessPanel&, TClientDataSet&) { return QStringLiteral("Cambio Realizado con Exito"); },
               .reload = false}},
    .closeButton = "&Cerrar",
    .lookups = true,
};

// A code box and the label of its name, side by side.
QHBoxLayout* codeRow(QWidget* AParent, LookupComboBox*& ABox, const char* ABoxName, QLabel*& AName, const char* ALabelName)
{
    ABox = new LookupComboBox(AParent, QLatin1String(ABoxName));
    ABox->Properties().CharCase = TEditCharCase::ecUpperCase;
    AName = new QLabel(AParent);
    AName->setObjectName(QLatin1String(ALabelName));
    AName->setMinimumWidth(220);
    auto* row = new QHBoxLayout;
    row->addWidget(ABox);
    row->addWidget(AName, 1);
    return row;
}

// A document number: blank until one is typed.
SpinEdit* numberBox(QWidget* AParent, const char* AName)
{
    auto* box = new SpinEdit(AParent, QLatin1String(AName));
    box->setRange(0, std::numeric_limits<int>::max());
    box->setSpecialValueText(QStringLiteral(" "));
    return box;
}

class TfrmAccountSwapView : public ProcessPanel {
public:
    explicit TfrmAccountSwapView(QObject* AOwner = nullptr) : ProcessPanel(kSwap, AOwner) {}

    LookupComboBox* dbCuentaVieja = nullptr;
    QLabel* lbCuentaVieja = nullptr;
    LookupComboBox* dbCuentaNueva = nullptr;
    QLabel* lbCuentaNueva = nullptr;
    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    CheckComboBox* cbPrefijos = nullptr;
    CheckComboBox* cbTiposDoc = nullptr;
    ImageComboBox* cbSistema = nullptr;
    LookupComboBox* edProyectoId = nullptr;
    QLabel* lbProyectoId = nullptr;
    LookupComboBox* edTerceroId = nullptr;
    QLabel* lbTerceroId = nullptr;
    SpinEdit* edDocumento = nullptr;
    SpinEdit* edDocFinal = nullptr;

    TdmAccountSwap& dm() const { return *static_cast<TdmAccountSwap*>(dmLocal()); }

    void doCreateForm(StringList& AParams) override
    {
        ProcessPanel::doCreateForm(AParams);
        FFind = new TFindCont(this, dm().svrFind);
        const FormHelpers::ScopeExit activate([this] { FFind->setActive(true); });
        FFind->BuscarProyecto(edProyectoId);
        FFind->BuscarTercero(edTerceroId, QString());
        FFind->BuscarCuenta(dbCuentaVieja);
        FFind->BuscarCuenta(dbCuentaNueva);

        const auto account = [](const QString& AName, const QString& ALabel) {
            CodeCheck c = accountCheck(AName, {.notAuxiliary = AccountingTexts::CuentaSinMovimientos},
                                       QStringLiteral("getCuentaContableImpt"));
            c.target = QStringLiteral("tbCuenta");
            c.labelObject = ALabel;
            c.labelField = QStringLiteral("NombreCuenta");
            return c;
        };
        bindLookupCheck(*dbCuentaVieja, lbCuentaVieja, account(dbCuentaVieja->objectName(), lbCuentaVieja->objectName()));
        CodeCheck nueva = account(dbCuentaNueva->objectName(), lbCuentaNueva->objectName());
        nueva.refusals.append({.kind = CodeRefusal::FieldNotIn,
                               .field = QStringLiteral("Estado"),
                               .values = {QStringLiteral("AC")},
                               .message = AccountingTexts::CuentaBloqueada});
        bindLookupCheck(*dbCuentaNueva, lbCuentaNueva, nueva);
        // Any cost centre of the company: the documents' lines may carry group or detail ones.
        bindLookupCheck(*edProyectoId, lbProyectoId,
                        anyCostCentreCheck(edProyectoId->objectName(), lbProyectoId->objectName()));
        CodeCheck tercero = thirdPartyCheck(edTerceroId->objectName());
        tercero.tagField = QStringLiteral("TerceroId");
        tercero.labelObject = lbTerceroId->objectName();
        tercero.labelField = QStringLiteral("NombreTerc");
        bindLookupCheck(*edTerceroId, lbTerceroId, tercero);
    }

protected:
    void buildChoices(int, QFormLayout& AForm) override
    {
        AForm.addRow(QStringLiteral("Cuenta a &Cambiar :"),
                     codeRow(this, dbCuentaVieja, "dbCuentaVieja", lbCuentaVieja, "lbCuentaVieja"));
        AForm.addRow(QStringLiteral("&Nueva Cuenta :"),
                     codeRow(this, dbCuentaNueva, "dbCuentaNueva", lbCuentaNueva, "lbCuentaNueva"));
        // The current month.
        const QDate today = naive::today().date();
        edFechaIni = new DateEdit(this, QStringLiteral("edFechaIni"));
        edFechaIni->setDate(naive::dateTime(QDate(today.year(), today.month(), 1)));
        edFechaFin = new DateEdit(this, QStringLiteral("edFechaFin"));
        edFechaFin->setDate(naive::dateTime(QDate(today.year(), today.month(), today.daysInMonth())));
        AForm.addRow(QStringLiteral("Fecha Inicial :"), edFechaIni);
        AForm.addRow(QStringLiteral("Fecha Final :"), edFechaFin);
        cbPrefijos = new CheckComboBox(this, QStringLiteral("cbPrefijos"));
        cbPrefijos->setEmptyText(QStringLiteral("Todas los Prefijos"));
        AForm.addRow(QStringLiteral("&Prefijos(s) :"), cbPrefijos);
        cbTiposDoc = new CheckComboBox(this, QStringLiteral("cbTiposDoc"));
        cbTiposDoc->setEmptyText(QStringLiteral("Todas los Tipos de Documentos"));
        AForm.addRow(QStringLiteral("Tipos &Documento(s):"), cbTiposDoc);
        cbSistema = new ImageComboBox(this, QStringLiteral("cbSistema"));
        const QStringList books = BooksChoice::items(dmData());
        for (int i = 0; i < books.size(); ++i)
            cbSistema->Items().Add(books.at(i), i);
        cbSistema->setItemIndex(0);
        AForm.addRow(QStringLiteral("&Contabilidad :"), cbSistema);
        AForm.addRow(QStringLiteral("Centro de Co&sto :"),
                     codeRow(this, edProyectoId, "edProyectoId", lbProyectoId, "lbProyectoId"));
        AForm.addRow(QStringLiteral("Tercero :"), codeRow(this, edTerceroId, "edTerceroId", lbTerceroId, "lbTerceroId"));
        edDocumento = numberBox(this, "edDocumento");
        edDocFinal = numberBox(this, "edDocFinal");
        auto* numbers = new QHBoxLayout;
        numbers->addWidget(edDocumento);
        auto* hasta = new QLabel(QStringLiteral("Hasta el :"), this);
        hasta->setBuddy(edDocFinal);
        numbers->addWidget(hasta);
        numbers->addWidget(edDocFinal);
        numbers->addStretch();
        AForm.addRow(QStringLiteral("&Documento :"), numbers);
        setFocusCtl(dbCuentaVieja);
    }
    // The user's prefixes and the document types, in the server's order.
    void load() override
    {
        TdmAccountSwap& d = dm();
        {
            TTCPClientCall call(svrCont(), QStringLiteral("getPrefijosXUsu"), QStringLiteral("TContable"));
            call->getDataSet(d.tbPrefijos, nullptr, QStringLiteral("result"), true);
        }
        {
            TTCPClientCall call(svrCont(), QStringLiteral("getTiposDocumento"), QStringLiteral("TContable"));
            call->getDataSet(d.tbTipoDocu, nullptr, QStringLiteral("result"), true);
        }
        cbPrefijos->clear();
        FormHelpers::forEachRow(*d.tbPrefijos, [&] {
            const QString codigo = FormHelpers::fieldText(d.tbPrefijos, QStringLiteral("CodigoPre"));
            cbPrefijos->addItem(codigo + QStringLiteral(" - ") + FormHelpers::fieldText(d.tbPrefijos, QStringLiteral("NombrePre")),
                                codigo);
            cbPrefijos->setItemTag(cbPrefijos->ItemCount() - 1, FormHelpers::fieldLargeInt(d.tbPrefijos, QStringLiteral("PrefijoId")));
        });
        cbTiposDoc->clear();
        FormHelpers::forEachRow(*d.tbTipoDocu, [&] {
            const QString tipo = FormHelpers::fieldText(d.tbTipoDocu, QStringLiteral("TipoDocId"));
            cbTiposDoc->addItem(tipo + QStringLiteral(" - ") + FormHelpers::fieldText(d.tbTipoDocu, QStringLiteral("NombreTDoc")), tipo);
        });
    }

private:
    TFindCont* FFind = nullptr;
};

TfrmAccountSwapView& form(ProcessPanel& p)
{
    return static_cast<TfrmAccountSwapView&>(p);
}

// The ticked prefixes (their ids) and document types (their codes quoted) as the server
// reads them; a list longer than its parameter is refused whole.
struct FilterLists {
    QString prefijos;
    QString tiposDoc;
};
FilterLists filterLists(TfrmAccountSwapView& f)
{
    QStringList prefijos;
    for (qint64 id : f.cbPrefijos->checkedTags())
        prefijos << QString::number(id);
    return {quotedCodes(prefijos, CodeListShape::Plain, kListLength, QStringLiteral("Prefijos(s)")),
            quotedCodes(f.cbTiposDoc->checkedValues(), CodeListShape::Quoted, kListLength, QStringLiteral("Tipos Documento(s)"))};
}

void checkRequired(ProcessPanel& p)
{
    TfrmAccountSwapView& f = form(p);
    recheckCodeBoxes(&f);
    VerificarRequerido(f.dbCuentaVieja, QStringLiteral("No se ha especificado la Cuenta a Actualizar"));
    VerificarRequerido(f.dbCuentaNueva, QStringLiteral("No se ha especificado la nueva Cuenta"));
    VerificarRequerido(f.edFechaIni, QStringLiteral("No se ha especificado la Fecha Inicial"));
    VerificarRequerido(f.edFechaFin, QStringLiteral("No se ha especificado la Fecha Final"));
    // An account put in its own place changes no line: the swap would still be told done.
    if (f.dbCuentaVieja->text().trimmed().compare(f.dbCuentaNueva->text().trimmed(), Qt::CaseInsensitive) == 0)
        RaiseException(f.dbCuentaNueva, QStringLiteral("La nueva Cuenta debe ser diferente de la Cuenta a Cambiar"));
    // A range turned around holds no document: the swap would change nothing and still be told done.
    if (f.edFechaIni->Date() > f.edFechaFin->Date())
        RaiseException(f.edFechaIni, QStringLiteral("La Fecha Inicial no puede ser posterior a la Fecha Final"));
    if (f.edDocumento->Value() > 0 && f.edDocFinal->Value() > 0 && f.edDocumento->Value() > f.edDocFinal->Value())
        RaiseException(f.edDocumento, QStringLiteral("El Documento inicial no puede ser mayor que el Documento final"));
    filterLists(f);
}

QString question(ProcessPanel& p)
{
    TfrmAccountSwapView& f = form(p);
    return QStringLiteral("Este proceso cambia la cuenta ") + f.dbCuentaVieja->text().trimmed()
           + QStringLiteral(" por la cuenta ") + f.dbCuentaNueva->text().trimmed()
           + QStringLiteral(" en los documentos contables del rango especificado. Confirma realizar el cambio?");
}

void fillParams(ProcessPanel& p, TTCPClient& cn)
{
    TfrmAccountSwapView& f = form(p);
    const FilterLists lists = filterLists(f);
    TClientDataSet& params = *f.dm().tbParams;
    params.EmptyDataSet();
    params.Append();
    const auto set = [&params](const char* AField) { return params.FieldByName(QLatin1String(AField)); };
    set("CuentaVieja")->SetAsString(f.dbCuentaVieja->text().trimmed());
    set("CuentaNueva")->SetAsString(f.dbCuentaNueva->text().trimmed());
    set("FechaIni")->SetAsDateTime(f.edFechaIni->Date());
    set("FechaFin")->SetAsDateTime(f.edFechaFin->Date());
    set("Prefijos")->SetAsString(lists.prefijos);
    set("TiposDoc")->SetAsString(lists.tiposDoc);
    set("Sistema")->SetAsInteger(f.cbSistema->ItemIndex());
    if (f.edDocumento->Value() > 0)
        set("Documento")->SetAsInteger(f.edDocumento->Value());
    if (f.edDocFinal->Value() > 0)
        set("DocFinal")->SetAsInteger(f.edDocFinal->Value());
    set("ProyectoId")->SetAsInteger(int(f.edProyectoId->Tag()));
    set("TerceroId")->SetAsInteger(int(f.edTerceroId->Tag()));
    params.Post();
    cn.AddParam(QStringLiteral("Params"), &params);
}

} // namespace

QUORLA_REGISTER_FORM(TfrmAccountSwapView);
