/*
 * Hands the command line to the program's run and exits with its result.
 */
#include "demo/MorvandyleProgram.h"

int main(int argc, char** argv)
{
    return MorvandyleProgram::run(argc, argv);
}
