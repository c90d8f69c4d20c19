// SPDX-License-Identifier: GPL-3.0-or-later
// fflate's zip writer, alone of fflate, for the teacher's page to import
// when a package is asked for.
export { zipSync } from 'fflate';
