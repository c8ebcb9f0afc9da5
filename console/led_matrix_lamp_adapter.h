#pragma once

#include "engine/sector_selection.h"

class LedMatrix;

// One row of sector lamps over a lamp matrix: lamp k is row 0, column k. An index outside the
// matrix is the matrix's own error (std::out_of_range), passed on unchanged.
class LedMatrixLampAdapter : public LampRow {
public:
    explicit LedMatrixLampAdapter(LedMatrix& matrix) : matrix_(matrix) {}

    void setLamp(int index, bool lit) override;

private:
    LedMatrix& matrix_;
};
