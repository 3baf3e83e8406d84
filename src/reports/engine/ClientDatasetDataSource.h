#pragma once

#include "reports/engine/ReportDataSource.h"

namespace kvbzu {

class ClientDataset;

// Report rows read from a client dataset, in the dataset's current order,
// without moving its cursor (a grid over the same dataset stays where it is).
// The dataset must outlive the source.
class ClientDatasetDataSource : public ReportDataSource {
public:
    explicit ClientDatasetDataSource(const ClientDataset& dataset) : dataset_(dataset) {}

    QStringList fieldNames() const override;
    void open() override { current_ = -1; }
    bool next() override;
    QVariant value(const QString& field) const override;

private:
    const ClientDataset& dataset_;
    int current_ = -1;
};

} // namespace kvbzu
