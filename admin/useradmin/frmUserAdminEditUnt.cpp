#include "admin/useradmin/frmUserAdminEditUnt.h"

#include "admin/useradmin/dmUserAdminUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/files/ServerPhoto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using FormHelpers::fieldText;

const ServerPhotoSpec kFotoUsuario{.serverClass = "TConsole",
                                   .loadMethod = "getFotoUsuario",
                                   .saveMethod = "ActualizarFotoUsr",
                                   .keyParam = "UsuarioId",
                                   .stream = "Foto",
                                   .caption = "Fotografia",
                                   .noShow = "No ha sido posible mostrar la Fotografia.",
                                   .noStore = "Los datos del usuario fueron actualizados correctamente pero\r"
                                              "no fue posible actualizar la Fotografia del Usuario."};

const ServerPhotoSpec kFirmaUsuario{.serverClass = "TConsole",
                                    .loadMethod = "getFirmaUsuario",
                                    .saveMethod = "ActualizarFirmaUsr",
                                    .keyParam = "UsuarioId",
                                    .stream = "Firma",
                                    .caption = "Firma",
                                    .noShow = "No ha sido posible mostrar la Firma.",
                                    .noStore = "Los datos del usuario fueron actualizados correctamente pero\r"
                                               "no fue posible actualizar la Firma del Usuario."};

// One restriction of the user: a check list standing for a text of ids of the record,
// filled from a reply of the load, and for three of them the picker of the default.
struct Restriccion {
    const char* list;         // "clBodegas"
    const char* label;        // "&Otras Bodegas :"
    const char* empty;        // what the list reads with nothing checked
    const char* rows;         // the reply's rows ("tbBodegas")
    const char* idField;      // "BodegaId": the entry's tag, and the picker's value
    const char* codeField;    // "CodigoBod"; nullptr: the name alone (branches have no code)
    const char* nameField;    // "NombreBod"
    const char* textField;    // "Bodegas": the record's text of ids
    const char* picker;       // "dbBodegaId": the default's picker (nullptr: none)
    const char* firstEntry;   // the picker's entry without value
};

const Restriccion kRestricciones[] = {
    {"clSucursales", "&Sucursal :", " Todas las Sucursales Disponibles", "tbSucursales", "SucursalId", nullptr, "NombreSuc",
     "Sucursales", nullptr, nullptr},
    {"clBodegas", "&Otras Bodegas :", " Todas las Bodegas Disponibles", "tbBodegas", "BodegaId", "CodigoBod", "NombreBod",
     "Bodegas", "dbBodegaId", "Todas las Bodegas"},
    {"clPrefijos", "Otros &Prefijos :", " Todos los Prefijos Disponibles", "tbPrefijos", "PrefijoId", "CodigoPre",
     "NombrePre", "Prefijos", "dbPrefijoId", "Todos los Prefijos"},
    {"clPrecios", "Otras &Listas :", " Todas las Listas Disponibles", "tbPrecios", "PrecioId", "CodigoLst", "NombreLst",
     "Precios", "dbPrecioId", "Todas las Listas"},
};

QString text(const char* s)
{
    return QString::fromUtf8(s);
}

// A look-up by code on leaving a combo: the fields of preClear reset to 0 first (an empty
// combo too), "result" refused without a row, the reply's fields copied into the record.
// Rubbed out, the combo also takes away what it had copied (the name shown beside it).
CodeCheck porCodigo(const char* AObject, const char* ACls, const char* AMethod, const char* AParam, const char* AMessage,
                    StringPairs AAssign, QStringList APreClear = {})
{
    QStringList copiados;
    for (const auto& [campo, origen] : AAssign)
        copiados << campo;
    return {.objectName = text(AObject),
        .cls = text(ACls),
        .method = text(AMethod),
        .params = {{.src = CodeCheckParam::Text, .name = text(AParam)}},
        .preClear = APreClear,
        .clearWhenEmpty = !APreClear.isEmpty(),
        .clearToZero = true,
        .emptiedClears = copiados,
        .refusals = {{.kind = CodeRefusal::NoRow, .message = text(AMessage)}},
        .assign = AAssign};
}

// The identification: the user's third party; every field of its row that the user
// record has too is copied into it (names, address, telephones...).
CodeCheck tercero()
{
    CodeCheck c = thirdPartyCheck(QStringLiteral("dbNumeroNit"));
    c.preClear = {QStringLiteral("TerceroId"), QStringLiteral("NombreTerc")};
    c.clearWhenEmpty = true;
    c.after = [](TClientDataSet& reply, DataEditor& editor) {
        if (TField* f = editor.Field())
            UpdateRecordCDS(&reply, f->DataSet(), rcMod);
    };
    return c;
}

CodeCheck centroDeCostos()
{
    CodeCheck c = porCodigo("dbCodigoProy", "TContable", "getProyectoXCodigo", "CodigoProy",
                            "El Código de Proyecto especificado no es válido",
                            {{"ProyectoId", "ProyectoId"}, {"NombreProy", "NombreProy"}}, {"ProyectoId"});
    // Only auxiliary cost centres take movements: the server is not asked for another.
    c.mustContain = QStringLiteral(".");
    c.mustContainMessage = QStringLiteral("Solo se permite movimientos contables con proyectos Auxiliares. El proyecto "
                                          "especificado no permite movimientos contables");
    return c;
}

FieldSpec lookupBox(const char* AObject, const char* AField, const char* ALabel, const char* ABinding, const char* AName,
                    const char* ASheet = "", CallParams AParams = {})
{
    return {.objectName = text(AObject),
            .field = text(AField),
            .label = text(ALabel),
            .kind = EditorKind::Lookup,
            .lookup = text(ABinding),
            .lookupParams = AParams,
            .nameField = text(AName),
            .upperCase = true,
            .sheet = text(ASheet)};
}

FieldSpec picker(const char* AObject, const char* AField, const char* ALabel)
{
    return {.objectName = text(AObject), .field = text(AField), .label = text(ALabel), .kind = EditorKind::ImageCombo,
            .sheet = "tsRestricciones"};
}

const CatalogEditorSpec kUsuarioEdit{
    .formClass = "TfrmUserAdminEdit",
    .caption = "Usuario",
    .page = " Usuario ",
    .dataModule = makeUserAdminData,
    .keys = {"UsuarioId"},
    .load = {.method = "getUsuarioParams",
             .params = {ctx("UsuarioId")},
             .target = "tbUsuario",
             .sides = {{"Sucursales", "tbSucursales"},
                       {"Bodegas", "tbBodegas"},
                       {"Prefijos", "tbPrefijos"},
                       {"Precios", "tbPrecios"},
                       {"Empresa", "tbEmpresa"},
                       {"TipoUsr", "tbDetalle"}}},
    .fields =
        {// the code is joined to the company's domain when saved: it is not bound
         {.objectName = "edCodigoUsr", .label = "Código &Usuario :", .kind = EditorKind::Upper, .mask = "[a-zA-Z0-9]*"},
         {.objectName = "dbTipoUsr", .field = "TipoUsr", .label = "Ti&po de Usuario :", .kind = EditorKind::ImageCombo},
         lookupBox("dbNumeroNit", "NumeroNit", "&Identificación :", "BuscarTercero", "NombreTerc", "",
                   {{"TipoTerc", constant("")}}),
         {.objectName = "dbApellido1", .field = "Apellido1", .label = "&Nombre Usuario :", .kind = EditorKind::Upper},
         {.objectName = "dbApellido2", .field = "Apellido2", .kind = EditorKind::Upper},
         {.objectName = "dbNombre1", .field = "Nombre1", .kind = EditorKind::Upper},
         {.objectName = "dbNombre2", .field = "Nombre2", .kind = EditorKind::Upper},
         {.objectName = "dbDireccion", .field = "Direccion", .label = "&Dirección :", .kind = EditorKind::Upper,
          .mask = "[a-zA-Z' '0-9]+"},
         lookupBox("dbCiudadId", "CiudadId", "&Ciudad :", "BuscarCiudad", "NombreCiudad"),
         {.objectName = "dbTelefono", .field = "Telefono", .label = "&Teléfono Fijo :"},
         {.objectName = "dbFax", .field = "Fax", .label = "FAX :"},
         {.objectName = "dbCelular", .field = "Celular", .label = "Móvil :"},
         {.objectName = "dbEMail", .field = "EMail", .label = "Correo (e-&Mail) :"},
         {.objectName = "dbTarjetaNro", .field = "TarjetaNro", .label = "Tarjeta Profesional :", .kind = EditorKind::Upper},
         // restrictions (the check lists are placed between these)
         picker("dbBodegaId", "BodegaId", "&Bodega :"),
         picker("dbPrefijoId", "PrefijoId", "&Prefjo :"),
         picker("dbPrecioId", "PrecioId", "Lista de &Precios :"),
         lookupBox("dbCodigoProy", "CodigoProy", "Centro de Costos :", "BuscarProyecto", "NombreProy", "tsRestricciones"),
         {.objectName = "dbUnidadVta",
          .field = "UnidadVta",
          .label = "Unidad de Venta :",
          .kind = EditorKind::ImageCombo,
          .items = {{"0", "Unidad de Inventario"}, {"1", "Unidad Alternativa 1"}, {"2", "Unidad Alternativa 2"}},
          .sheet = "tsRestricciones"},
         // health data
         lookupBox("dbCodigoCar", "CodigoCar", "Car&go :", "BuscarCargo", "NombreCar", "tsOtros"),
         lookupBox("dbCodigoEsp", "CodigoEsp", "E&specialidad :", "BuscarEspecialidad", "NombreEsp", "tsOtros"),
         {.objectName = "dbPersonalId",
          .field = "PersonalId",
          .label = "Tipo Personal :",
          .kind = EditorKind::ImageCombo,
          .items = {{"1", "Médico(a) Especialista"},
                    {"2", "Médico(a) General"},
                    {"3", "Enfermera(o)"},
                    {"4", "Auxiliar de Enfermeria"},
                    {"5", "Otro"}},
          .sheet = "tsOtros"}},
    .sheets = {{.objectName = "tsRestricciones", .caption = " Restricciones"},
               {.objectName = "tsOtros", .caption = "Otros Parámetros"}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "edCodigoUsr", .message = "No se ha especificado el Código del Usuario"},
                 {.objectName = "dbTipoUsr", .message = "No se ha especificado el Tipo de Usuario"}},
    .checks = {tercero(),
               porCodigo("dbCiudadId", "TConsole", "getCiudad", "CiudadId", "La ciudad especificada no es una ciudad válida",
                         {{"NombreCiudad", "NombreCiudad"}}),
               porCodigo("dbCodigoCar", "TConsole", "getCargoXCod", "CodigoCar", "El Cargo especificado no es un cargo válido",
                         {{"CargoId", "CargoId"}, {"NombreCar", "NombreCar"}}, {"CargoId"}),
               porCodigo("dbCodigoEsp", "TConsole", "getEspecialidadXCod", "CodigoEsp",
                         "La especialidad especificada no es un especialidad válida",
                         {{"NombreEsp", "NombreEsp"}, {"EspecialId", "EspecialId"}}, {"EspecialId"}),
               centroDeCostos()},
    .picks = {{.objectName = "dbCiudadId", .library = "GENERALSETTINGS.BPL", .cls = "TfrmGeneralSettingsCiud"},
              {.objectName = "dbCodigoProy", .library = "COSTCENTRES.BPL", .cls = "TfrmCostCentresView"}},
    .saveMethod = "ActualizarUsuario",
    .resultName = "Usuario",
    // Without MOD the user is only read: the page and Accept are off.
    .gate = fixedRule("USERADMIN.BPL", "MOD"),
    .gateDisablesPage = true,
};

QUORLA_REGISTER_FORM(TfrmUserAdminEdit);

int rowOf(QGridLayout* AGrid, QWidget* AWidget)
{
    const int i = AGrid->indexOf(AWidget);
    if (i < 0)
        return -1;
    int row = 0, column = 0, rows = 0, columns = 0;
    AGrid->getItemPosition(i, &row, &column, &rows, &columns);
    return row;
}

} // namespace

TfrmUserAdminEdit::TfrmUserAdminEdit(QObject* AOwner) : CatalogEditorForm(kUsuarioEdit, AOwner) {}

// ---------------------------------------------------------------- building

void TfrmUserAdminEdit::afterBuild()
{
    tsRestricciones = sheet(QStringLiteral("tsRestricciones"));
    tsOtros = sheet(QStringLiteral("tsOtros"));
    auto* grid = static_cast<QGridLayout*>(tsCaptura()->layout());

    // The domain beside the code.
    lbDominio = new Label(QString(), tsCaptura(), QStringLiteral("lbDominio"));
    grid->addWidget(lbDominio, rowOf(grid, requireControl(QStringLiteral("edCodigoUsr"))), 2);

    // The four names on one row.
    QWidget* apellido1 = requireControl(QStringLiteral("dbApellido1"));
    const int fila = rowOf(grid, apellido1);
    auto* nombres = new QHBoxLayout;
    for (const char* name : {"dbApellido1", "dbApellido2", "dbNombre1", "dbNombre2"}) {
        QWidget* w = requireControl(QLatin1String(name));
        grid->removeWidget(w);
        nombres->addWidget(w);
    }
    grid->addLayout(nombres, fila, 1, 1, 2);
    qobject_cast<TextEdit*>(apellido1)->setPlaceholderText(QStringLiteral("1er Apellido"));
    qobject_cast<TextEdit*>(requireControl(QStringLiteral("dbNombre1")))->setPlaceholderText(QStringLiteral("1er Nombre"));

    // The photograph and the signature on the right of the page.
    auto* fotos = new QVBoxLayout;
    FFoto = new ServerPhoto(this, kFotoUsuario, tsCaptura(),
                            {"gbFoto", "imFoto", "btCargarFoto", "btBorrarFoto", QSize(154, 162)});
    FFirma = new ServerPhoto(this, kFirmaUsuario, tsCaptura(),
                             {"gbFirma", "imFirma", "btCargarFirma", "btBorrarFirma", QSize(154, 162)});
    fotos->addWidget(FFoto->group());
    fotos->addWidget(FFirma->group());
    fotos->addStretch(1);
    grid->addLayout(fotos, 0, 3, grid->rowCount(), 1);

    colocarRestricciones();
    for (const Restriccion& r : kRestricciones)
        if (r.picker) {
            const QString name = text(r.picker);
            editor(name)->OnChange = [this, name] { dbDefaultChange(name); };
        }
    setFocusCtl(requireControl(QStringLiteral("edCodigoUsr")));
}

void TfrmUserAdminEdit::colocarRestricciones()
{
    auto* grid = static_cast<QGridLayout*>(tsRestricciones->layout());
    const int stretchRow = grid->rowCount() - 1;
    grid->setRowStretch(stretchRow, 0);
    int row = 0;
    const auto place = [&](const QString& AField, const QString& AEditor, const QString& AName) {
        QWidget* label = findChild<QLabel*>(QStringLiteral("lb") + AField);
        QWidget* w = requireControl(AEditor);
        for (QWidget* it : {label, w})
            if (it)
                grid->removeWidget(it);
        if (label)
            grid->addWidget(label, row, 0);
        grid->addWidget(w, row, 1);
        if (QWidget* shown = AName.isEmpty() ? nullptr : control(AName)) {
            grid->removeWidget(shown);
            grid->addWidget(shown, row, 2);
        }
        ++row;
    };
    for (const Restriccion& r : kRestricciones) {
        if (r.picker)
            place(text(r.idField), text(r.picker), QString());
        auto* list = new CheckListBox(tsRestricciones, text(r.list));
        list->EmptyText = text(r.empty);
        list->setItemHeight(21);
        list->setMinimumHeight(4 * 21);
        auto* label = new QLabel(text(r.label), tsRestricciones);
        label->setObjectName(QStringLiteral("lb") + text(r.list).mid(2));
        label->setBuddy(list);
        // What the list stands for now: the names checked, or all of them.
        auto* summary = new Label(list->EmptyText, tsRestricciones, QStringLiteral("lb") + text(r.list).mid(2) +
                                                                       QStringLiteral("Texto"));
        summary->setWordWrap(true);
        connect(list, &CheckListBox::checksChanged, summary, [list, summary] { summary->setText(list->summaryText()); });
        grid->addWidget(label, row, 0, Qt::AlignTop);
        grid->addWidget(list, row, 1);
        grid->addWidget(summary, row, 2, Qt::AlignTop);
        ++row;
        const QString name = text(r.list);
        if (name == QLatin1String("clSucursales"))
            clSucursales = list;
        else if (name == QLatin1String("clBodegas"))
            clBodegas = list;
        else if (name == QLatin1String("clPrefijos"))
            clPrefijos = list;
        else
            clPrecios = list;
    }
    place(QStringLiteral("CodigoProy"), QStringLiteral("dbCodigoProy"), QStringLiteral("dbNombreProy"));
    place(QStringLiteral("UnidadVta"), QStringLiteral("dbUnidadVta"), QString());
    grid->setRowStretch(row, 1);
}

// ---------------------------------------------------------------- loading

void TfrmUserAdminEdit::CrearRegistroNuevo()
{
    // A new user has no key yet: nothing of the loaded one (its pictures) is asked.
    setKey(QStringLiteral("UsuarioId"), 0);
    CatalogEditorForm::CrearRegistroNuevo();
}

void TfrmUserAdminEdit::llenarListas()
{
    for (const Restriccion& r : kRestricciones) {
        auto* list = findChild<CheckListBox*>(text(r.list));
        auto* box = r.picker ? qobject_cast<ImageComboBox*>(requireControl(text(r.picker))) : nullptr;
        list->clear();
        if (box)
            box->Items().Clear();
        TClientDataSet* rows = dataset(text(r.rows));
        if (rows->Active()) {
            const int keep = rows->RecNo();
            for (rows->First(); !rows->Eof(); rows->Next()) {
                const QString id = fieldText(rows, text(r.idField));
                const QString name = fieldText(rows, text(r.nameField));
                const QString caption = r.codeField ? fieldText(rows, text(r.codeField)) + QStringLiteral(" - ") + name : name;
                const int i = list->addItem(caption, id);
                list->setItemTag(i, id.toLongLong());
                list->setItemShortText(i, name);
                if (box)
                    box->Items().Add(caption, id);
            }
            if (keep > 0)
                rows->SetRecNo(keep);
        }
        if (box)
            box->Items().Insert(0, text(r.firstEntry), QString());
        // A list with nothing to offer is not shown: the record keeps the text it has.
        const bool shown = list->count() > 0;
        for (QWidget* w : {static_cast<QWidget*>(list), findChild<QWidget*>(QStringLiteral("lb") + text(r.list).mid(2)),
                           findChild<QWidget*>(QStringLiteral("lb") + text(r.list).mid(2) + QStringLiteral("Texto"))})
            if (w)
                w->setVisible(shown);
    }
}

void TfrmUserAdminEdit::afterLoad()
{
    CatalogEditorForm::afterLoad();
    llenarListas();
    TClientDataSet* rec = tbRegistro();
    // A saved user's defaults cannot be unchecked while they stay its defaults.
    if (FOperacion() == rcMod)
        for (const Restriccion& r : kRestricciones)
            if (r.picker)
                lockDefaultItem(*findChild<CheckListBox*>(text(r.list)), fieldText(rec, text(r.idField)), false);
    llenarDesdeRegistro();
    for (const Restriccion& r : kRestricciones)
        applyIdList(*findChild<CheckListBox*>(text(r.list)), fieldText(rec, text(r.textField)));
    const int key = keyInt(QStringLiteral("UsuarioId"));
    FFoto->load(svrCont(), key);
    FFirma->load(svrCont(), key);
}

void TfrmUserAdminEdit::llenarDesdeRegistro()
{
    TClientDataSet* rec = tbRegistro();
    TdmBase* dm = dmData();
    tsOtros->setTabVisible(false);
    auto* tipos = qobject_cast<ImageComboBox*>(requireControl(QStringLiteral("dbTipoUsr")));
    if (dm)
        tipos->setImages(dm->ilImages);
    lbDominio->setText(QString());

    // The code is shown without the domain; it gets the company's back when saved.
    TClientDataSet* empresa = dataset(QStringLiteral("tbEmpresa"));
    FDominio = empresa->Active() && empresa->FindField(QStringLiteral("Dominio"))
                   ? fieldText(empresa, QStringLiteral("Dominio"))
                   : QString();
    QString codigo = fieldText(rec, QStringLiteral("CodigoUsr"));
    if (!FDominio.isEmpty()) {
        lbDominio->setText(QLatin1Char('@') + FDominio);
        const int at = codigo.indexOf(QLatin1Char('@'));
        if (at >= 0)
            codigo = codigo.left(at);
    }
    editor(QStringLiteral("edCodigoUsr"))->setEditValue(codigo);

    // Nobody gives a type above his own.
    const int propio = dm ? dm->sessionInt(QStringLiteral("TipoUsr")) : 0;
    tipos->Items().Clear();
    TClientDataSet* detalle = dataset(QStringLiteral("tbDetalle"));
    if (detalle->Active())
        for (detalle->First(); !detalle->Eof(); detalle->Next())
            if (FormHelpers::fieldInt(detalle, QStringLiteral("TipoUsr")) <= propio)
                tipos->Items().Add(fieldText(detalle, QStringLiteral("NombreTUsr")), fieldText(detalle, QStringLiteral("TipoUsr")));

    // The health data: always on servers before 4.0, from then on for companies with the
    // health module. Versions compare as numbers ("10.0" is after "4.0").
    const QString version = dm ? dm->sessionText(QStringLiteral("VERSION")) : QString();
    tsOtros->setTabVisible(versionBelow(version, QStringLiteral("4.0")) || FormHelpers::companyHasModule(dm, QStringLiteral("4")));
}

void TfrmUserAdminEdit::dbDefaultChange(const QString& APicker)
{
    for (const Restriccion& r : kRestricciones) {
        if (!r.picker || APicker != text(r.picker))
            continue;
        const QVariant value = editor(APicker)->editValue();
        lockDefaultItem(*findChild<CheckListBox*>(text(r.list)), value.isValid() ? value.toString() : QString(), true);
    }
}

// ---------------------------------------------------------------- saving

void TfrmUserAdminEdit::extraChecks()
{
    CatalogEditorForm::extraChecks();
    const QVariant tipo = editor(QStringLiteral("dbTipoUsr"))->editValue();
    if (tipo.isValid() && tipo.toInt() == 2)
        VerificarRequerido(requireControl(QStringLiteral("dbNumeroNit")),
                           QStringLiteral("No se ha especificado la Identificación del Usuario"));
    VerificarRequerido(requireControl(QStringLiteral("dbNombre1")), QStringLiteral("No se ha especificado el Nombre del Usuario"));
    VerificarRequerido(requireControl(QStringLiteral("dbApellido1")),
                       QStringLiteral("No se ha especificado el Apellido del usuario"));
}

void TfrmUserAdminEdit::beforeSave()
{
    TClientDataSet* rec = tbRegistro();
    if (rec->State() == dsBrowse)
        rec->Edit();
    QString codigo = editor(QStringLiteral("edCodigoUsr"))->editValue().toString();
    if (!FDominio.isEmpty())
        codigo += QLatin1Char('@') + FDominio;
    rec->FieldByName(QStringLiteral("CodigoUsr"))->SetAsString(codigo);
    // A list that is not shown offered nothing to change: its text stays as loaded.
    for (const Restriccion& r : kRestricciones) {
        const CheckListBox* list = findChild<CheckListBox*>(text(r.list));
        if (!list->isHidden())
            if (TField* f = rec->FindField(text(r.textField)))
                f->SetAsString(idListText(*list));
    }
    rec->Post();
}

void TfrmUserAdminEdit::afterSave()
{
    // A new user's pictures go under the key the save gave it.
    if (FOperacion() != rcDel) {
        FFoto->saveAfter(svrCont(), tbTrabajo(), QStringLiteral("UsuarioId"));
        FFirma->saveAfter(svrCont(), tbTrabajo(), QStringLiteral("UsuarioId"));
    }
    CatalogEditorForm::afterSave();
}
