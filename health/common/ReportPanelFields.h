#pragma once
// The site and insurer editors of a health report's parameter panel, as rows of the
// report family's table: the site opens on the session's work place and its code is
// checked against THospital.getSedeXCodigo; the insurer's code against
// THospital.getEntidadXCodigo with the report's texts (an empty text for the inactive
// one takes any insurer known). Each shows its name in "lb" + the name without its prefix.
#include "health/common/HealthChecks.h"

#include <QString>

struct ReportField;

ReportField reportSiteField(const QString& AObjectName = QStringLiteral("dbSedeId"),
                            const QString& ANotFound = QStringLiteral("El código de sede especificado no fue encontrado"));
ReportField reportInsurerField(const QString& AObjectName, const InsurerCheckTexts& ATexts);
