/*
 * Maps sector lamp k onto row 0, column k of the matrix.
 */
#include "console/led_matrix_lamp_adapter.h"

#include "instruments/led_matrix.h"

void LedMatrixLampAdapter::setLamp(int index, bool lit) {
    matrix_.setIndicatorActive(0, index, lit);
}
