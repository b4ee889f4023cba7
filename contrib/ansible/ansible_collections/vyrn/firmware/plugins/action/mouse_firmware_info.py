# -*- coding: utf-8 -*-
# Copyright: 2026 VYRN updater team
# All rights reserved; no licence to copy, change or pass on this file is granted (see LICENSE).

from __future__ import absolute_import, division, print_function
__metaclass__ = type

from . import mouse_firmware
from ..plugin_utils import vyrn_update


class ActionModule(mouse_firmware.ActionModule):
    ARGUMENT_SPEC = vyrn_update.INFO_ARGUMENT_SPEC
    READ_ONLY = True
