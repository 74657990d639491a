// The layout printed when no design exists for a report: the company header and one
// table per bound dataset, so that printing never gives a blank page.
#pragma once

#include "platform/report/ReportRenderer.h"
#include "platform/report/ReportTemplate.h"

namespace report {

// companyName: the report name of the company dataset ("Empresa").
ReportTemplate buildAutoLayout(const std::vector<BoundDataSet>& datasets, const QString& title,
                               const QString& companyName = QStringLiteral("Empresa"));

}  // namespace report
