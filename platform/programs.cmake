# SPDX-License-Identifier: GPL-2.0-or-later
vantor_program(list.com programs/list_com.cpp platform)
vantor_program(command.com programs/command_com.cpp platform)
