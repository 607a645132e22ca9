/*
 * Gives the interface its one out-of-line member, the defaulted virtual destructor.
 */
#include "IFormDesigner.h"

IFormDesigner::~IFormDesigner() = default;
