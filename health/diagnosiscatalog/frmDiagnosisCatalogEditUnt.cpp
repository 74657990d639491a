// The diagnosis editor: new, modify (the code stays) or delete one ICD-10 code.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "health/diagnosiscatalog/dmDiagnosisCatalogUnt.h"

namespace {

const CatalogEditorSpec kEdit{
    .formClass = "TfrmDiagnosisCatalogEdit",
    .caption = "Diagnóstico",
    .page = " Diagnóstico ",
    .dataModule = makeDiagnosisCatalogData,
    .keys = {{"Diagnostico", EditorKey::Str}},
    // The reply carries the record's fields even when no diagnosis has the code (a new one).
    .load = {.method = "getDiagnosticoEdit", .params = {ctx("Diagnostico")}},
    .fields = {{.objectName = "dbDiagnostico", .field = "Diagnostico", .label = "&Código :", .kind = EditorKind::Upper},
               {.objectName = "dbTipoNotId", .field = "TipoNotId", .label = "Notificación :", .kind = EditorKind::ImageCombo,
                .items = {{"0", "Ninguna"}, {"1", "Inmediata"}, {"2", "Semanal"}, {"3", "Periodica"}}},
               {.objectName = "dbNombreDiag", .field = "NombreDiag", .label = "&Nombre :", .kind = EditorKind::Memo},
               {.objectName = "dbSexoMF", .field = "SexoMF", .label = "&Sexo :", .kind = EditorKind::ImageCombo,
                .items = {{"M", "Masculino"}, {"F", "Femenino"}, {"A", "Ambos Sexos"}}},
               {.objectName = "dbAlcance", .field = "Alcance", .label = "Alcance :", .kind = EditorKind::ImageCombo,
                .items = {{"M", "Morbilidad"}, {"P", "Promoción / Prevención"}, {"A", "Morbilidad y PyP"}}},
               {.objectName = "dbTipoEdad", .field = "TipoEdad", .label = "Tipo Edad :", .kind = EditorKind::ImageCombo,
                .items = {{"A", "Años"}, {"M", "Meses"}, {"D", "Días"}}},
               {.objectName = "dbEdadIni", .field = "EdadIni", .label = "&Edad Desde :", .kind = EditorKind::Calc, .format = "0.##"},
               {.objectName = "dbEdadFin", .field = "EdadFin", .label = "Hasta Edad de :", .kind = EditorKind::Calc, .format = "0.##"}},
    .newDefaults = {{"SexoMF", "A"}, {"TipoEdad", "A"}},
    .lockedOnModify = {"dbDiagnostico"},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbDiagnostico", .message = "No se ha especificado un código para el Diagnóstico"},
                 {.objectName = "dbNombreDiag", .message = "No se ha especificado un nombre para el Diagnóstico"},
                 {.objectName = "dbSexoMF", .message = "No se ha especificado Sexo"}},
    .saveMethod = "ActualizarDiagnostico",
    .resultName = "Diagnostico",
};

} // namespace

QUORLA_REGISTER_CATALOG_EDITOR(kEdit);
