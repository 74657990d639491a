#include "health/claimobjections/frmClaimObjectionsItemUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "health/claimobjections/dmClaimObjectionsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using FormHelpers::fieldText;

namespace {

struct Opcion {
    const char* descripcion;
    const char* valor;
};
constexpr Opcion kConceptos[] = {
    {"Devolución Parcial", "1"}, {"Anulación Factura", "2"}, {"Rebaja Aplicada", "3"}, {"Descuento Aplicado", "4"}};
constexpr Opcion kAreas[] = {{"RECEPCION ", "1"},       {"FACTURACION", "2"}, {"ENFERMERIA", "3"},
                             {"URGENCIAS", "4"},        {"HOSPITALIZACION", "5"}, {"LABORATORIO", "6"},
                             {"RAYOS X", "7"},          {"GENERAL", "0"}};

const QString kAnulacionFactura = QStringLiteral("2");

} // namespace

TfrmClaimObjectionsItem::TfrmClaimObjectionsItem(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmClaimObjectionsItem"));
    setCaption(QStringLiteral("Novedad Glosa "));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcNovedad"));
    v->addWidget(pages, 1);
    tsNovedad = pages->addSheet(QStringLiteral("tsNovedad"), QStringLiteral(" Novedad Glosa "));
    auto* page = new QVBoxLayout(tsNovedad);
    auto* superior = new QGridLayout;
    page->addLayout(superior);
    const auto etiqueta = [](const char* text, QWidget* box, QWidget* parent, const char* name = nullptr) {
        auto* label = new QLabel(QString::fromUtf8(text), parent);
        if (name)
            label->setObjectName(QLatin1String(name));
        label->setBuddy(box);
        return label;
    };
    int fila = 0;
    const auto agregar = [&](QGridLayout* grid, QLabel* label, QWidget* box, QWidget* beside = nullptr) {
        grid->addWidget(label, fila, 0, Qt::AlignTop);
        grid->addWidget(box, fila, 1);
        if (beside)
            grid->addWidget(beside, fila, 2);
        ++fila;
    };
    dbFechaNov = new DateEdit(tsNovedad, QStringLiteral("dbFechaNov"));
    agregar(superior, etiqueta("Fecha Novedad :", dbFechaNov, tsNovedad), dbFechaNov);
    dbDescripcion = new Memo(tsNovedad, QStringLiteral("dbDescripcion"));
    agregar(superior, etiqueta("Descripción :", dbDescripcion, tsNovedad), dbDescripcion);
    dbCausaEst = new ImageComboBox(tsNovedad, QStringLiteral("dbCausaEst"));
    agregar(superior, etiqueta("Causa Estado :", dbCausaEst, tsNovedad), dbCausaEst);
    dbTipoDocId = new LookupComboBox(tsNovedad, QStringLiteral("dbTipoDocId"));
    dbTipoDocId->Properties().CharCase = TEditCharCase::ecUpperCase;
    dbTipoDocId->Properties().DropDownRows = 12;
    lbTipoDocNc = etiqueta("Tipo Nota Crédito :", dbTipoDocId, tsNovedad, "lbTipoDocNc");
    lbNombreTDoc = new QLabel(tsNovedad);
    lbNombreTDoc->setObjectName(QStringLiteral("lbNombreTDoc"));
    agregar(superior, lbTipoDocNc, dbTipoDocId, lbNombreTDoc);
    dbConceptoDIAN = new ImageComboBox(tsNovedad, QStringLiteral("dbConceptoDIAN"));
    for (const Opcion& o : kConceptos)
        dbConceptoDIAN->Items().Add(QString::fromUtf8(o.descripcion), QString::fromLatin1(o.valor));
    lbConceptoDIAN = etiqueta("Concepto :", dbConceptoDIAN, tsNovedad, "lbConceptoDIAN");
    agregar(superior, lbConceptoDIAN, dbConceptoDIAN);
    dbValorNov = new CalcEdit(tsNovedad, QStringLiteral("dbValorNov"));
    dbValorNov->setDisplayFormat(QStringLiteral("#,##0.00"));
    lbValorNov = etiqueta("Valor Aceptado :", dbValorNov, tsNovedad, "lbValorNov");
    agregar(superior, lbValorNov, dbValorNov);
    superior->setColumnStretch(2, 1);

    pnInferior = new QWidget(tsNovedad);
    pnInferior->setObjectName(QStringLiteral("pnInferior"));
    page->addWidget(pnInferior);
    auto* inferior = new QGridLayout(pnInferior);
    inferior->setContentsMargins(0, 0, 0, 0);
    fila = 0;
    dbResponsable = new TextEdit(pnInferior, QStringLiteral("dbResponsable"));
    dbResponsable->setCharCase(TEditCharCase::ecUpperCase);
    agregar(inferior, etiqueta("Responsable/Cargo :", dbResponsable, pnInferior), dbResponsable);
    dbAreaRespon = new ImageComboBox(pnInferior, QStringLiteral("dbAreaRespon"));
    for (const Opcion& o : kAreas)
        dbAreaRespon->Items().Add(QString::fromUtf8(o.descripcion), QString::fromLatin1(o.valor));
    agregar(inferior, etiqueta("Área Responsable :", dbAreaRespon, pnInferior), dbAreaRespon);
    dbDescargos = new Memo(pnInferior, QStringLiteral("dbDescargos"));
    agregar(inferior, etiqueta("Descargos :", dbDescargos, pnInferior), dbDescargos);
    dbActaConcil = new TextEdit(pnInferior, QStringLiteral("dbActaConcil"));
    dbActaConcil->setCharCase(TEditCharCase::ecUpperCase);
    agregar(inferior, etiqueta("Acta Conciliación :", dbActaConcil, pnInferior), dbActaConcil);
    dbFechaActa = new DateEdit(pnInferior, QStringLiteral("dbFechaActa"));
    agregar(inferior, etiqueta("Fecha Acta :", dbFechaActa, pnInferior), dbFechaActa);

    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    dsNovedad = new TDataSource(QStringLiteral("dsNovedad"), this);
    setFocusCtl(dbFechaNov);
    resize(600, 620);
}

QString TfrmClaimObjectionsItem::nombreTipo(const QString& ANombre, const QString& AIndMovVta)
{
    return ANombre + (AIndMovVta == QLatin1String("S") ? QStringLiteral(" - (Genera Inventario)")
                                                       : QStringLiteral(" - (NO Genera Inventario)"));
}

void TfrmClaimObjectionsItem::doCreateForm(StringList& AParams)
{
    dmLocal = new TdmClaimObjections(this);
    if (TdmBase* dm = dmData())
        dmLocal->setConexion(*dm, true);
    FOperacion = getRecOperation(AParams);
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->setProperty("deleteBeforeControls", true);
    FFindCont->BuscarTipoDoc(dbTipoDocId, QStringLiteral("'DV'"));
    const qint64 glosaId = AParams.values(QStringLiteral("GlosaId")).trimmed().toLongLong();
    const qint64 itemId = AParams.values(QStringLiteral("ItemId")).trimmed().toLongLong();
    QString nota = AParams.values(QStringLiteral("NotaCredito"));
    dmLocal->getNovedadGlosaCab(glosaId, itemId);
    TClientDataSet* novedad = dmLocal->tbNovedad;
    if (FOperacion == rcMod || FOperacion == rcDel)
        nota = fieldText(novedad, QStringLiteral("IndNotaCr"));
    const bool credito = nota == QLatin1String("S");
    // An ordinary novelty accepts no value; its causes are those of an open objection.
    if (!credito)
        dbValorNov->setEnabled(false);
    dmLocal->getCausaEstado(credito ? QStringLiteral("CE") : QStringLiteral("AC"), *dbCausaEst);
    if (FOperacion == rcAdd) {
        dmLocal->nuevaNovedad(glosaId, credito);
    } else if (FOperacion == rcMod) {
        for (QWidget* w : {static_cast<QWidget*>(dbTipoDocId), static_cast<QWidget*>(dbConceptoDIAN),
                           static_cast<QWidget*>(dbValorNov)})
            w->setEnabled(false);
    } else if (FOperacion == rcDel) {
        setCaption(QStringLiteral("Eliminar ") + Caption() + QStringLiteral("?"));
        setControlEnabled(tsNovedad, false);
    }
    MostrarDatosForma();
    HabilitarOpciones();
    dsNovedad->SetDataSet(novedad);
    const std::pair<DataEditor*, const char*> campos[] = {
        {dbFechaNov, "FechaNov"},       {dbDescripcion, "Descripcion"}, {dbCausaEst, "CausaEst"},
        {dbTipoDocId, "TipoDocId"},     {dbConceptoDIAN, "ConceptoDIAN"}, {dbValorNov, "ValorNov"},
        {dbResponsable, "Responsable"}, {dbAreaRespon, "AreaRespon"},   {dbDescargos, "Descargos"},
        {dbActaConcil, "ActaConcil"},   {dbFechaActa, "FechaActa"}};
    for (const auto& [editor, field] : campos)
        editor->setDataBinding(dsNovedad, QString::fromLatin1(field));
    bindTipoNota();
    if (FOperacion == rcAdd)
        dbConceptoDIAN->OnChange = [this] { guarded([this] { dbConceptoDIANPropertiesChange(); }); };
    FFindCont->setActive(true);
}

void TfrmClaimObjectionsItem::MostrarDatosForma()
{
    TClientDataSet* novedad = dmLocal->tbNovedad;
    const bool credito = fieldText(novedad, QStringLiteral("IndNotaCr")) == QLatin1String("S");
    for (QWidget* w : {pnInferior, static_cast<QWidget*>(lbTipoDocNc), static_cast<QWidget*>(dbTipoDocId),
                       static_cast<QWidget*>(lbNombreTDoc), static_cast<QWidget*>(lbConceptoDIAN),
                       static_cast<QWidget*>(dbConceptoDIAN)})
        w->setVisible(credito);
    lbNombreTDoc->setText(nombreTipo(fieldText(novedad, QStringLiteral("NombreTDoc")),
                                     fieldText(novedad, QStringLiteral("IndMovVta"))));
    if (!credito)
        resize(width(), height() - pnInferior->sizeHint().height() + 20);
}

void TfrmClaimObjectionsItem::HabilitarOpciones()
{
    if (fieldText(dmLocal->tbGlosa, QStringLiteral("Estado")) == QLatin1String("AC"))
        return;
    btAceptar->setEnabled(false);
    tsNovedad->setEnabled(false);
}

void TfrmClaimObjectionsItem::bindTipoNota()
{
    CodeCheck tipo{.objectName = "dbTipoDocId",
                   .cls = "TContable",
                   .method = "getTipoDocumento",
                   .params = {{.src = CodeCheckParam::Text, .name = "TipoDocId"}},
                   .refusals = {{.kind = CodeRefusal::NoRow, .message = "El tipo de documento especificado no es válido"},
                                {.kind = CodeRefusal::FieldNotIn,
                                 .field = "Alcance",
                                 .values = {"DV"},
                                 .message = "El tipo de documento especificado no corresponde a Nota Crédito (Devolución en "
                                            "Venta)"}},
                   .assign = {{"NombreTDoc", "NombreTDoc"}, {"IndMovVta", "IndMovVta"}}};
    tipo.after = [this](TClientDataSet& reply, DataEditor&) {
        lbNombreTDoc->setText(nombreTipo(fieldText(&reply, QStringLiteral("NombreTDoc")),
                                         fieldText(&reply, QStringLiteral("IndMovVta"))));
    };
    CodeCheckEnv env;
    env.conn = dmLocal->svrCont;
    env.dataset = [this](const QString& name) { return dmLocal->dataset(name); };
    env.record = dmLocal->tbNovedad;
    env.form = this;
    bindCodeCheck(*dbTipoDocId, tipo, env);
}

void TfrmClaimObjectionsItem::dbConceptoDIANPropertiesChange()
{
    const bool anulacion = dbConceptoDIAN->editValue().toString() == kAnulacionFactura;
    dbValorNov->setEnabled(!anulacion);
    lbValorNov->setEnabled(!anulacion);
    if (!anulacion)
        return;
    // The whole invoice: the insurer's amount less the moderating fee plus the supply subsidy.
    TClientDataSet* glosa = dmLocal->tbGlosa;
    const Currency valor = FormHelpers::fieldMoney(glosa, QStringLiteral("ValorEPS"))
                           - FormHelpers::fieldMoney(glosa, QStringLiteral("ValorMOD"))
                           + FormHelpers::fieldMoney(glosa, QStringLiteral("ValorOFR"));
    TClientDataSet* novedad = dmLocal->tbNovedad;
    if (TField* f = novedad->FindField(QStringLiteral("ValorNov"))) {
        if (novedad->State() == dsBrowse)
            novedad->Edit();
        f->SetAsCurrency(valor);
    }
}

void TfrmClaimObjectionsItem::ValidarDatosCaptura()
{
    VerificarRequerido(dbFechaNov, QStringLiteral("No se ha especificado una Fecha de la Novedad"));
    VerificarRequerido(dbDescripcion, QStringLiteral("No se ha especificado una Descripcion para la Novedad"));
    // The amount as it is stored: a fraction below the smallest unit is no amount.
    if (dbValorNov->isEnabled() && dbValorNov->currencyValue() <= Currency())
        RaiseException(dbValorNov, QStringLiteral("No se ha especificado el valor de la Nota Crédito"));
    if (pnInferior->isHidden())
        return;
    if (!dbConceptoDIAN->isHidden())
        VerificarRequerido(dbConceptoDIAN, QStringLiteral("No se ha especificado el concepto DIAN para la Nota crédito"));
    VerificarRequerido(dbResponsable, QStringLiteral("No se ha especificado un Responsable de la Novedad"));
    VerificarRequerido(dbDescargos, QStringLiteral("No se ha especificado los Descargos"));
}

void TfrmClaimObjectionsItem::btAceptarClick()
{
    VerificarOnExits();
    ValidarDatosCaptura();
    TClientDataSet* novedad = dmLocal->tbNovedad;
    if (novedad->State() != dsBrowse)
        novedad->Post();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarNovedadGlosa"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Registro"), novedad);
        call->AddParam(QStringLiteral("Operacion"), int(FOperacion));
        // What the reply leaves out is handed back as nothing, never as the causes listed
        // or the objection as it was read.
        takeReplyTable(call.client(), dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
        takeReplyTable(call.client(), dmLocal->tbGlosa, dmLocal->tbGlosaFld, QStringLiteral("Glosa"), false);
    }
    Results().clear();
    AddResultParam(QStringLiteral("Glosa"), dmLocal->tbGlosa);
    AddResultParam(QStringLiteral("Novedad"), dmLocal->tbTrabajo);
    AddResultParam(QStringLiteral("Operacion"), int(FOperacion));
    // The novelty is stored: an opener that fails to take it says so, and the dialog never
    // stays open to store it (a credit note too) a second time.
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmClaimObjectionsItem);
