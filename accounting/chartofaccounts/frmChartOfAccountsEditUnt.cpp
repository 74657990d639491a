#include "accounting/chartofaccounts/frmChartOfAccountsEditUnt.h"

#include "accounting/chartofaccounts/AccountRules.h"
#include "accounting/chartofaccounts/dmChartOfAccountsUnt.h"
#include "accounting/common/BooksChoice.h"
#include "accounting/common/RecordChecks.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace {

FieldSpec check(const char* AField, const char* ACaption, const char* ASheet = "")
{
    return {.field = QLatin1String(AField), .label = QString::fromUtf8(ACaption), .kind = EditorKind::Check,
            .sheet = QLatin1String(ASheet)};
}

FieldSpec combo(const char* AField, const char* ALabel, ValueList AItems, const char* ASheet = "")
{
    return {.field = QLatin1String(AField), .label = QString::fromUtf8(ALabel), .kind = EditorKind::ImageCombo,
            .items = AItems, .sheet = QLatin1String(ASheet)};
}

FieldSpec lookup(const char* AField, const char* ALabel, const char* ABinding, const char* AName, const char* ASheet = "")
{
    return {.field = QLatin1String(AField), .label = QString::fromUtf8(ALabel), .kind = EditorKind::Lookup,
            .lookup = QLatin1String(ABinding), .nameField = QLatin1String(AName), .upperCase = true,
            .sheet = QLatin1String(ASheet)};
}

FieldSpec caption(const char* AObject, const char* AText, const char* ASheet)
{
    return {.objectName = QLatin1String(AObject), .kind = EditorKind::Display, .text = QString::fromUtf8(AText),
            .sheet = QLatin1String(ASheet)};
}

CodeCheck porCodigo(const char* AObject, const char* AMethod, const char* AParam, const char* AMessage, StringPairs AAssign)
{
    return {.objectName = QLatin1String(AObject),
            .cls = "TContable",
            .method = QLatin1String(AMethod),
            .params = {{.src = CodeCheckParam::Text, .name = QLatin1String(AParam)}},
            .refusals = {{.kind = CodeRefusal::NoRow, .message = QString::fromUtf8(AMessage)}},
            .assign = AAssign};
}

CodeCheck contrapartida()
{
    CodeCheck c = accountCheck(QStringLiteral("dbCuentaNIF"), {}, QStringLiteral("getCuentaContableMin"));
    c.assign = {{"NombreCtaNIF", "NombreCuenta"}};
    c.emptiedClears = {QStringLiteral("NombreCtaNIF")};
    return c;
}

CodeCheck tercero()
{
    CodeCheck c = recordThirdPartyCheck(QStringLiteral("dbNumeroNit"));
    // The account takes no third party once its box is emptied.
    c.emptiedClears = {QStringLiteral("TerceroId"), QStringLiteral("NombreTerc")};
    return c;
}

const QStringList kComportamiento{"Aplica unicamente a PCGA (Norma Colombiana)",
                                  "Aplica a PCGA y NIIF por el mismo Valor del Movimiento",
                                  "Aplica a PCGA y NIFF y puede variar el valor del Movimiento",
                                  "Aplica a PCGA y NIIF en otra cuenta por el mismo Valor",
                                  "Aplica unicamente a NIIF (Norma Internacional)"};
const QStringList kComportamientoFiscal{"Aplica unicamente a NIIF (Norma Internacional)",
                                        "Aplica a NIIF y Fiscal por el mismo Valor del Movimiento",
                                        "Aplica a NIFF y Fiscal y puede variar el valor del Movimiento",
                                        "Aplica a NIIF y Fiscal en otra cuenta por el mismo Valor",
                                        "Aplica unicamente a Fiscal (Norma Colombiana)"};

ValueList comportamiento()
{
    QList<ValueItem> items;
    for (int i = 0; i < kComportamiento.size(); ++i)
        items.append({QString::number(i), kComportamiento.at(i)});
    return items;
}

const CatalogEditorSpec kEdit{
    .formClass = "TfrmChartOfAccountsEdit",
    .caption = "Cuenta Contable",
    .page = " Cuenta Contable ",
    .dataModule = makeChartOfAccountsData,
    .keys = {{"CuentaId", EditorKey::Str}},
    .load = {.method = "getCuentaContableTipoImpt",
             .params = {ctx("CuentaId")},
             .target = "tbCuenta",
             .sides = {{"TipoImpto", "tbImpto"}, {"TipoCuenta", "tbTipoCta"}, {"Tarifas", "tbTarifas"}},
             .cls = "TContable"},
    .fields =
        {{.field = "CuentaId", .label = "&Cuenta :", .mask = "[1-9]([0-9])*(\\.[0-9]+)?"},
         {.field = "NombreCuenta", .label = "&Nombre :", .kind = EditorKind::Upper},
         combo("Naturaleza", "&Naturaleza :", {{"D", "Débito"}, {"C", "Crédito"}}),
         {.field = "TipoCtaId", .label = "&Tipo Cuenta :", .kind = EditorKind::ImageCombo,
          .source = {.dataset = "tbTipoCta", .descFields = {"NombreTipCta"}, .valueField = "TipoCtaId"}},
         {.field = "ImpuestoId", .label = "Tipo &Impuesto :", .kind = EditorKind::ImageCombo,
          .source = {.dataset = "tbImpto", .descFields = {"NombreTImp"}, .valueField = "ImpuestoId"}},
         {.field = "CodigoBco", .label = "Código Banco :", .kind = EditorKind::Upper},
         {.field = "CuentaNro", .label = "Cuenta Nro :", .kind = EditorKind::Upper},
         combo("TipoCta", "Tipo Cuenta :", {{"C", "Corriente"}, {"A", "Ahorros"}}),
         check("IndCartera", "Permitir solo documentos de naturaleza "),
         check("Terceros", "Requiere Tercero en los movimientos"),
         check("Proyecto", "Requiere centro de costo (Proyecto)  "),
         check("TerceroAlt", "Requiere Tercero Alterno"),
         check("CtlCaja", "Exige apertura de Caja"),
         check("IndNacional", "Habilitada en Gastos de Importación"),
         check("IVACosto", "Maneja I.V.A. como mayor valor del Gasto"),
         check("CostoProd", "Habilitada para Costos de Producción"),
         combo("Corriente", "Clasificación :", {{"S", "Corriente"}, {"N", "No Corriente"}, {"X", "No Aplica"}}),
         combo("Deducible", "Tipo Gasto :", {{"S", "Deducible"}, {"N", "No Deducible"}}),
         lookup("ConcDIANId", "Concepto &DIAN :", "BuscarConcDIAN", "NombreDIAN"),
         // International standards
         {.field = "TipoMovNIF", .label = " Comportamiento ", .kind = EditorKind::CheckGroup, .items = comportamiento(),
          .sheet = "tsNiif"},
         lookup("CuentaNIF", "Cuenta NII&F :", "BuscarCuenta", "NombreCtaNIF", "tsNiif"),
         {.field = "NombreNIF", .label = "Nombre :", .kind = EditorKind::Upper, .sheet = "tsNiif"},
         lookup("Codigogrp", "&Grupo NIIF :", "BuscarGrupoNIF", "Nombregrp", "tsNiif"),
         // Other parameters
         caption("lbReciprocas", "Tercero para Operaciones Reciprocas :", "tsOtros"),
         lookup("NumeroNit", "&Tercero :", "BuscarTercero", "NombreTerc", "tsOtros"),
         caption("lbCircular", "Circular externa 016 de 2016 :", "tsOtros"),
         combo("TipoDeuda", "TipoDeuda :", {{"1", "Activo no financiero – Anticipo"}, {"2", "Instrumento financiero"}},
               "tsOtros"),
         combo("Radicado", "Radicado :", {{"S", "Facturación Radicada"}, {"N", "Facturación No Radicada"}}, "tsOtros"),
         caption("lbFT003", "Para la generación del FORMATO FT003 - CUENTAS POR COBRAR – DEUDORES.", "tsOtros"),
         combo("ConcAcree", "Concepto Acreencia :",
               {{"1", "Prestación de servicios de salud"},
                {"2", "Insumos y medicamentos"},
                {"3", "Dispositivo médico o equipo biomédico"},
                {"4", "Administrativo (servicios públicos, aportes parafiscales, avances y anticipos, papelería, etc.)"},
                {"5", "Restitución de recursos"},
                {"6", "Otro"}},
               "tsOtros"),
         caption("lbFT004", "Para la generación del FORMATO FT004 - CUENTAS POR PAGAR – ACREEDORES.", "tsOtros"),
         caption("lbPresupuesto", "Indicadores para Presupuesto :", "tsOtros"),
         check("RecaudoPto", "Anticipo por aplicar para generar recaudo al realizar aplicación de pago?", "tsOtros")},
    .sheets = {{.objectName = "tsNiif", .caption = " Normas Internacionales "},
               {.objectName = "tsOtros", .caption = " Otros parámetros "}},
    .newDefaults = {{"TipoCtaId", 0},   {"Terceros", "N"},   {"TerceroAlt", "N"}, {"Proyecto", "N"},
                    {"CtlCaja", "N"},   {"TipoMovNIF", 1},   {"IndCartera", "N"}, {"IndNacional", "N"},
                    {"CostoProd", "N"}, {"Deducible", "N"},  {"Corriente", "X"},  {"IVACosto", "N"}},
    .lockedOnModify = {"dbCuentaId"},
    .required = {{.objectName = "dbCuentaId", .message = "No se ha especificado la Cuenta Contable"},
                 {.objectName = "dbNombreCuenta", .message = "No se ha especificado el Nombre de la Cuenta"},
                 {.objectName = "dbNaturaleza", .message = "No se ha especificado la naturaleza de la Cuenta"}},
    .checks = {porCodigo("dbConcDIANId", "getConceptoDIAN", "ConcDIANId", "El concepto especificado no es un concepto DIAN válido",
                         {{"NombreDIAN", "NombreDIAN"}}),
               contrapartida(),
               // An emptied group takes its id with it: the account then belongs to no group.
               [] {
                   CodeCheck c = porCodigo("dbCodigogrp", "getGrupoNIF", "CodigoGrp", "El Grupo especificado no es un Grupo NIIF válido",
                                           {{"Nombregrp", "Nombregrp"}, {"GrupoNifId", "GrupoNifId"}});
                   c.emptiedClears = {QStringLiteral("GrupoNifId"), QStringLiteral("Nombregrp")};
                   return c;
               }(),
               tercero()},
    .picks = {{.objectName = "dbNumeroNit", .library = "THIRDPARTYREGISTRY.BPL", .cls = "TfrmThirdPartyRegistryView"}},
    .saveMethod = "ActualizarCuenta",
    .saveClass = "TContable",
    .resultName = "Cuenta",
    .gate = fixedRule(kChartOfAccountsLibrary, "MOD"),
};

// Every editor that only a detail account shows.
const QStringList kDetalle{"dbTipoCtaId", "dbTerceros",  "dbProyecto",  "dbTerceroAlt", "dbTipoMovNIF",
                           "dbConcDIANId", "dbCodigogrp", "dbNumeroNit", "lbReciprocas"};

} // namespace

TfrmChartOfAccountsEdit::TfrmChartOfAccountsEdit(QObject* AOwner) : CatalogEditorForm(kEdit, AOwner) {}

QString TfrmChartOfAccountsEdit::valor(const QString& AField) const
{
    return FormHelpers::fieldText(const_cast<TfrmChartOfAccountsEdit*>(this)->tbRegistro(), AField);
}

// ---------------------------------------------------------------- building

void TfrmChartOfAccountsEdit::afterBuild()
{
    FCargando = true;
    tsNiif = sheet(QStringLiteral("tsNiif"));
    tsOtros = sheet(QStringLiteral("tsOtros"));
    for (TabSheet* s : {tsCaptura(), tsNiif, tsOtros})
        for (QLabel* l : s->findChildren<QLabel*>())
            if (l->buddy())
                FEtiquetas.insert(l->buddy(), l);

    // The rates of the tax type, beside it.
    cbConceptos = new CheckComboBox(tsCaptura(), QStringLiteral("cbConceptos"));
    cbConceptos->setEmptyText(QStringLiteral(" Todas las Tarifas Disponibles"));
    if (auto* grid = qobject_cast<QGridLayout*>(tsCaptura()->layout())) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(requireControl(QStringLiteral("dbImpuestoId"))), &row, &column, &rows, &columns);
        grid->addWidget(cbConceptos, row, 2);
        // A bank account's fields, and the nature check of a receivable or payable
        // account, take that same row: an account type shows one of them at most.
        pnBanco = new QWidget(tsCaptura());
        pnBanco->setObjectName(QStringLiteral("pnBanco"));
        auto* banco = new QHBoxLayout(pnBanco);
        banco->setContentsMargins(0, 0, 0, 0);
        for (const char* name : {"dbCodigoBco", "dbCuentaNro", "dbTipoCta"}) {
            QWidget* w = requireControl(QLatin1String(name));
            for (QWidget* part : {static_cast<QWidget*>(FEtiquetas.value(w)), w}) {
                if (!part)
                    continue;
                grid->removeWidget(part);
                banco->addWidget(part);
            }
        }
        banco->addStretch(1);
        grid->addWidget(pnBanco, row, 0, 1, 3);
        QWidget* cartera = requireControl(QStringLiteral("dbIndCartera"));
        grid->removeWidget(cartera);
        grid->addWidget(cartera, row, 0, 1, 3);
    }

    if (DataEditor* ed = editor(QStringLiteral("dbTipoCtaId")))
        ed->OnChange = [this] { dbTipoCtaIdChange(); };
    if (DataEditor* ed = editor(QStringLiteral("dbImpuestoId")))
        ed->OnChange = [this] { dbImpuestoIdChange(); };
    if (DataEditor* ed = editor(QStringLiteral("dbTipoMovNIF")))
        ed->OnChange = [this] { dbTipoMovNIFChange(); };
    if (DataEditor* ed = editor(QStringLiteral("dbNaturaleza")))
        ed->OnChange = [this] { dbNaturalezaChange(); };
    if (DataEditor* ed = editor(QStringLiteral("dbCuentaId")))
        ed->OnValidate = [this](QVariant& value, QString&, bool&) {
            const QString codigo = value.toString().trimmed();
            if (!codigo.isEmpty())
                codigoDigitado(codigo);
        };
    relabel();
}

void TfrmChartOfAccountsEdit::relabel()
{
    TdmBase* dm = dmData();
    tsOtros->setTabVisible(dm && dm->sessionFlag(QStringLiteral("PresuptoOf")));
    if (!BooksChoice::fiscalNames(dm))
        return;
    tsNiif->setCaption(QStringLiteral(" Otros Parámetros "));
    if (auto* l = FEtiquetas.value(control(QStringLiteral("dbNombreNIF"))))
        l->setText(QStringLiteral("Nombre Fiscal :"));
    if (auto* l = FEtiquetas.value(control(QStringLiteral("dbCuentaNIF"))))
        l->setText(QStringLiteral("Cuenta &Fiscal :"));
    if (auto* group = qobject_cast<RadioGroup*>(control(QStringLiteral("dbTipoMovNIF"))))
        for (int i = 0; i < group->count() && i < kComportamientoFiscal.size(); ++i)
            group->button(i)->setText(kComportamientoFiscal.at(i));
}

void TfrmChartOfAccountsEdit::CrearRegistroNuevo()
{
    // The account read is the one the new code is proposed from.
    FOrigen.clear();
    TClientDataSet* rec = tbRegistro();
    if (rec->Active() && !rec->IsEmpty() && !valor(QStringLiteral("CuentaId")).isEmpty())
        for (const QString& f : {QStringLiteral("CuentaId"), QStringLiteral("Naturaleza"), QStringLiteral("TipoCtaId"),
                                 QStringLiteral("Terceros"), QStringLiteral("TerceroAlt"), QStringLiteral("Proyecto"),
                                 QStringLiteral("IndNacional"), QStringLiteral("CtlCaja"), QStringLiteral("TipoMovNIF")})
            if (TField* field = rec->FindField(f))
                FOrigen.insert(f, field->Value());
    CatalogEditorForm::CrearRegistroNuevo();
}

void TfrmChartOfAccountsEdit::onNewRecord(TClientDataSet& rec)
{
    CatalogEditorForm::onNewRecord(rec);
    if (FOrigen.isEmpty())
        return;
    const auto copy = [&rec, this](const QString& f) {
        if (TField* field = rec.FindField(f))
            field->SetValue(FOrigen.value(f));
    };
    copy(QStringLiteral("Naturaleza"));
    const QString codigo = AccountRules::proposeCode(FOrigen.value(QStringLiteral("CuentaId")).toString());
    if (codigo.isEmpty())
        return;
    rec.FieldByName(QStringLiteral("CuentaId"))->SetAsString(codigo);
    for (const char* f : {"TipoCtaId", "Terceros", "TerceroAlt", "Proyecto", "IndNacional", "CtlCaja", "TipoMovNIF"})
        copy(QLatin1String(f));
    if (TField* nivel = rec.FindField(QStringLiteral("NivelCuenta")))
        nivel->SetAsString(QStringLiteral("D"));
}

void TfrmChartOfAccountsEdit::EliminarRegistro()
{
    CatalogEditorForm::EliminarRegistro();
    tsNiif->setEnabled(false);
}

void TfrmChartOfAccountsEdit::afterLoad()
{
    CatalogEditorForm::afterLoad();
    // The editors show the record now, so the rules below read what they show.
    dsRegistro()->SetDataSet(tbRegistro());
    FDetalle = valor(QStringLiteral("NivelCuenta")) == QLatin1String("D");
    FCodigo = valor(QStringLiteral("CuentaId"));
    colocarCampos(FDetalle, FCodigo);
    mostrar(QStringLiteral("dbIndNacional"), AccountRules::importOnOpen(FDetalle, FCodigo));
    llenarTarifas(true);
    FTarifasLeidas = dataset(QStringLiteral("tbTarifas"))->Active();
    dbNaturalezaChange();
    // Without "MOD" the account is only shown.
    if (TdmBase* dm = dmData(); !dm || !spec().gate->granted(*dm))
        tsNiif->setEnabled(false);
    FCargando = false;
}

// ---------------------------------------------------------------- layout

void TfrmChartOfAccountsEdit::mostrar(const QString& AName, bool AVisible)
{
    QWidget* w = control(AName);
    if (!w)
        return;
    w->setVisible(AVisible);
    if (QLabel* l = FEtiquetas.value(w))
        l->setVisible(AVisible);
    // The name shown beside a look-up.
    for (const FieldSpec& f : spec().fields)
        if (f.kind == EditorKind::Lookup && !f.nameField.isEmpty() && QStringLiteral("db") + f.field == AName)
            if (QWidget* name = control(QStringLiteral("db") + f.nameField))
                name->setVisible(AVisible);
}

int TfrmChartOfAccountsEdit::tipoCuenta() const
{
    DataEditor* ed = editor(QStringLiteral("dbTipoCtaId"));
    const QVariant v = ed ? ed->editValue() : QVariant();
    return v.isValid() ? v.toInt() : 0;
}

void TfrmChartOfAccountsEdit::colocarCampos(bool ADetalle, const QString& ACodigo)
{
    for (const QString& name : kDetalle)
        mostrar(name, ADetalle);
    const AccountRules::Layout l = AccountRules::layoutFor(ADetalle, ACodigo, tipoCuenta());
    mostrar(QStringLiteral("dbIVACosto"), l.ivaCosto);
    mostrar(QStringLiteral("dbCostoProd"), l.ivaCosto);
    mostrar(QStringLiteral("dbCorriente"), l.corriente);
    mostrar(QStringLiteral("dbDeducible"), l.deducible);
    for (const char* name : {"dbCodigoBco", "dbCuentaNro", "dbTipoCta"})
        mostrar(QLatin1String(name), l.banco);
    if (pnBanco)
        pnBanco->setVisible(l.banco);
    mostrar(QStringLiteral("dbImpuestoId"), l.impuesto);
    cbConceptos->setVisible(l.impuesto);
    mostrar(QStringLiteral("dbIndCartera"), l.cartera);
    mostrar(QStringLiteral("dbCtlCaja"), l.caja);
    for (const char* name : {"dbTipoDeuda", "dbRadicado", "lbFT003", "lbPresupuesto", "dbRecaudoPto"})
        mostrar(QLatin1String(name), l.cobrar);
    for (const char* name : {"dbConcAcree", "lbFT004"})
        mostrar(QLatin1String(name), l.pagar);
    mostrar(QStringLiteral("lbCircular"), l.circular);
    dbTipoMovNIFChange();
}

void TfrmChartOfAccountsEdit::dbTipoCtaIdChange()
{
    colocarCampos(FDetalle, FCodigo);
}

void TfrmChartOfAccountsEdit::dbTipoMovNIFChange()
{
    DataEditor* ed = editor(QStringLiteral("dbTipoMovNIF"));
    const bool otraCuenta = ed && ed->editValue().toString() == QLatin1String("3");
    mostrar(QStringLiteral("dbCuentaNIF"), FDetalle && otraCuenta);
}

void TfrmChartOfAccountsEdit::dbNaturalezaChange()
{
    auto* box = qobject_cast<ImageComboBox*>(control(QStringLiteral("dbNaturaleza")));
    auto* cartera = qobject_cast<QAbstractButton*>(control(QStringLiteral("dbIndCartera")));
    if (box && cartera)
        cartera->setText(QStringLiteral("Permitir solo documentos de naturaleza ") +
                         (box->ItemIndex() >= 0 ? box->currentText() : QString()));
}

void TfrmChartOfAccountsEdit::codigoDigitado(const QString& ACodigo)
{
    if (FOperacion() == rcAdd) {
        TClientDataSet* rec = tbRegistro();
        if (rec->State() != dsEdit && rec->State() != dsInsert)
            rec->Edit();
        rec->FieldByName(QStringLiteral("Proyecto"))->SetAsString(AccountRules::proyectoFor(ACodigo));
    }
    FDetalle = ACodigo.contains(QLatin1Char('.'));
    FCodigo = ACodigo;
    colocarCampos(FDetalle, FCodigo);
    mostrar(QStringLiteral("dbIndNacional"), AccountRules::importOnTyped(ACodigo));
}

void TfrmChartOfAccountsEdit::showEvent(QShowEvent* e)
{
    CatalogEditorForm::showEvent(e);
    if (auto* codigo = qobject_cast<TextEdit*>(control(QStringLiteral("dbCuentaId"))))
        codigo->end(false);
}

// ---------------------------------------------------------------- tax rates

void TfrmChartOfAccountsEdit::llenarTarifas(bool AMarcarGuardadas)
{
    cbConceptos->clear();
    TClientDataSet* tarifas = dataset(QStringLiteral("tbTarifas"));
    if (!tarifas->Active())
        return;
    const QString guardadas = valor(QStringLiteral("Conceptos"));
    for (tarifas->First(); !tarifas->Eof(); tarifas->Next()) {
        const QString id = FormHelpers::fieldText(tarifas, QStringLiteral("ConceptoId"));
        cbConceptos->addItem(FormHelpers::fieldText(tarifas, QStringLiteral("NombreCon")), id,
                             AMarcarGuardadas && AccountRules::conceptoIn(guardadas, id));
    }
}

void TfrmChartOfAccountsEdit::dbImpuestoIdChange()
{
    if (FCargando)
        return;
    DataEditor* ed = editor(QStringLiteral("dbImpuestoId"));
    const QString impuesto = ed && ed->editValue().isValid() ? ed->editValue().toString() : QString();
    // The rates listed are the type's before: none stays ticked under the new type,
    // even when its own cannot be read.
    cbConceptos->clear();
    FTarifasLeidas = true;
    if (TClientDataSet* tarifas = dataset(QStringLiteral("tbTarifas")); tarifas->Active())
        tarifas->EmptyDataSet();
    {
        TTCPClientCall call(svrCont(), QStringLiteral("getConceptosImpto"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("ImpuestoId"), impuesto);
        call->getDataSet(dataset(QStringLiteral("tbTarifas")), nullptr, QStringLiteral("result"), true);
    }
    llenarTarifas(false);
}

void TfrmChartOfAccountsEdit::beforeSave()
{
    // The rates of the stored tax type that the reading did not bring were never shown to
    // be ticked: the account keeps those it applies.
    if (!FTarifasLeidas && cbConceptos->isVisibleTo(tsCaptura()))
        return;
    // No rate ticked, or no rates shown, means every rate of the tax type.
    const QString conceptos =
        cbConceptos->isVisibleTo(tsCaptura()) ? AccountRules::conceptosValue(cbConceptos->checkedValues()) : QString();
    TClientDataSet* rec = tbRegistro();
    TField* field = rec->FindField(QStringLiteral("Conceptos"));
    if (!field)
        return;
    rec->Edit();
    field->SetAsString(conceptos);
    rec->Post();
}

QUORLA_REGISTER_FORM(TfrmChartOfAccountsEdit);
