/*
 * Hands the arguments and the standard streams to app::Main and returns its exit code.
 */
#include <iostream>

#include "app/runner.h"

int main(int argc, char** argv) { return app::Main(argc, argv, std::cout, std::cerr); }
