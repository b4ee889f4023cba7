# -*- coding: utf-8 -*-
# Copyright: 2026 VYRN updater team
# All rights reserved; no licence to copy, change or pass on this file is granted (see LICENSE).
"""What the action plugins decide from `vyrn-update --json`, apart from how
the tool is run: `run(arguments)` runs it on the host and gives back
(rc, stdout, stderr). Every decision about the mouse stays the tool's; this
only reads its JSON lines and turns them into an Ansible result, the same on
Linux and Windows hosts."""

from __future__ import absolute_import, division, print_function
__metaclass__ = type

import json

JSON_SCHEMA = 2

# Exit codes of vyrn-update.
EXIT_NO_SINGLE_MOUSE = 69
EXIT_OTHER_COPY = 75
# The longest flash --wait takes.
LONGEST_WAIT_SECONDS = 86400
# 128 + a signal's number: the tool ended on a stop request it reported itself.
EXIT_SIGNAL_BASE = 128
# An update takes about 17 s; an Ansible time limit below this much (plus the
# wait for another copy) can end the task while the mouse is being written.
LONGEST_UPDATE_SECONDS = 120

# What the exit codes of `vyrn-update info` mean, for a message when a check
# finds the mouse cannot be updated.
INFO_EXIT_MEANINGS = {
    65: 'the image is refused',
    69: 'no mouse, or more than one',
    70: 'the device library is missing or incomplete, or the tool cannot work here',
}

NO_MOUSE_NEXT_STEP = 'Plug the mouse in and run again.'
KILLED_NEXT_STEP = 'Run the update again: the mouse is repaired.'
BUSY_NEXT_STEP = 'Run again once the window or the other run of vyrn-update on this host has ended.'

ARGUMENT_SPEC = dict(
    state=dict(type='str', choices=['updated', 'inspected'], default='updated'),
    force=dict(type='bool', default=False),
    image=dict(type='str'),
    sha256=dict(type='str'),
    when_absent=dict(type='str', choices=['fail', 'skip'], default='fail'),
    when_busy=dict(type='str', choices=['fail', 'skip', 'wait'], default='wait'),
    wait_timeout=dict(type='int', default=0),
    fetch_logs=dict(type='bool', default=False),
    fetch_dest=dict(type='str'),
    executable=dict(type='str'),
)

INFO_ARGUMENT_SPEC = dict(
    image=dict(type='str'),
    sha256=dict(type='str'),
    executable=dict(type='str'),
)


class tool_failed(Exception):
    """The run cannot go on; `result` is what the task returns (failed)."""

    def __init__(self, result):
        super(tool_failed, self).__init__(result.get('msg', ''))
        self.result = result


class tool_run(object):
    def __init__(self, rc, events):
        self.rc = rc
        self.events = events

    def last(self, name):
        found = [e for e in self.events if e.get('event') == name]
        return found[-1] if found else None

    def last_field(self, name):
        # The newest value of a field, whichever event carried it.
        for event in reversed(self.events):
            if event.get(name):
                return event[name]
        return ''


def minimum_time_limit(params):
    """The shortest task time limit (async, timeout) that lets an update end."""
    waited = params['wait_timeout'] if params.get('when_busy', 'wait') == 'wait' else 0
    return LONGEST_UPDATE_SECONDS + waited


def read_run(run, arguments, stderr_lines, result):
    rc, out, err = run(arguments + ['--json'])
    # A flash whose output cannot be read may have written the mouse.
    may_have_changed = arguments[0] == 'flash'
    stderr_lines.extend((err or '').splitlines())
    events = []
    for number, line in enumerate((out or '').splitlines(), 1):
        try:
            event = json.loads(line)
        except ValueError:
            event = None
        if not isinstance(event, dict):
            raise tool_failed(dict(result, msg='vyrn-update %s wrote line %d that is not JSON: %r'
                                   % (arguments[0], number, line), changed=may_have_changed, exit_code=rc))
        if event.get('schema') != JSON_SCHEMA:
            raise tool_failed(dict(result, msg='vyrn-update speaks another JSON schema than %d: %r'
                                   % (JSON_SCHEMA, line), changed=may_have_changed, exit_code=rc))
        events.append(event)
    return tool_run(rc, events)


def image_arguments(params, with_digest=True):
    arguments = []
    if params.get('image'):
        arguments += ['--image', params['image']]
    if with_digest and params.get('sha256'):
        arguments += ['--sha256', params['sha256']]
    return arguments


def inspect(run, params, stderr_lines, result, with_digest=True):
    # vyrn-update info: the report, or the error event that replaced it.
    found = read_run(run, ['info'] + image_arguments(params, with_digest), stderr_lines, result)
    return found, found.last('info'), found.last('error')


def sentence(text):
    text = (text or '').strip()
    if text and text[-1] not in '.!?':
        text += '.'
    return text


def plain_message(reason, next_step):
    # What went wrong and what to do, in plain words.
    parts = [sentence(reason)]
    if next_step:
        parts.append('Next step: ' + sentence(next_step))
    return ' '.join(part for part in parts if part)


def info_failure(report):
    code = report.get('exit_code')
    details = [INFO_EXIT_MEANINGS.get(code, 'exit code %s' % code)]
    problem = report.get('image', {}).get('problem')
    if problem:
        details.append(problem)
    mouse = report.get('mouse', {})
    if code == EXIT_NO_SINGLE_MOUSE:
        details.append('%s listed, bootloader %s' % (mouse.get('listed'),
                                                      'present' if mouse.get('bootloader') else 'absent'))
    if mouse.get('library_error'):
        details.append(mouse['library_error'])
    if mouse.get('missing_entry_points'):
        details.append('the library lacks ' + ', '.join(mouse['missing_entry_points']))
    return '; '.join(details)


def report_fields(report):
    if not report:
        return {}
    fields = dict((key, report[key]) for key in ('mouse', 'image', 'tool') if key in report)
    mouse = report.get('mouse', {})
    if 'firmware' in mouse:
        fields['firmware'] = mouse['firmware']
    if 'simulated' in mouse:
        fields['simulated'] = mouse['simulated']
    return fields


def report_busy(report):
    # Another copy answered for the mouse (it holds it), or says so itself.
    return bool(report) and (bool(report.get('busy')) or 'other_copy' in report)


def firmware_text(report):
    # One line for the diff: what the mouse holds, as its host knows it.
    if not report:
        return 'mouse: not looked at\n'
    mouse = report.get('mouse', {})
    state = mouse.get('state', 'absent')
    if state != 'normal':
        return 'mouse: %s\n' % state
    firmware = mouse.get('firmware', {})
    if not firmware.get('known'):
        return 'firmware: not known to this computer\n'
    return 'firmware: %s (%s), check value %s, written here %s\n' % (
        firmware.get('version'), firmware.get('version_label'), firmware.get('check_value'), firmware.get('written_at'))


def image_firmware_text(report):
    image = (report or {}).get('image', {})
    return 'firmware: %s (%s), check value %s, written here\n' % (
        image.get('version'), image.get('version_label'), image.get('check_value'))


def no_mouse(report):
    return (report or {}).get('mouse', {}).get('state') == 'absent'


def skipped(result, why, busy=False):
    # Ansible counts it as skipped: a desk passed over is neither ok nor failed.
    result.update(changed=False, skipped=True, skipped_reason=why, busy=busy,
                  msg='Skipped: %s (%s).' % (why, 'when_busy=skip' if busy else 'when_absent=skip'))
    return result


def failed(result, reason=None):
    result['failed'] = True
    result['msg'] = plain_message(reason if reason is not None else result['reason'], result['next_step'])
    return result


def check_arguments(params):
    if params['force'] and params['state'] != 'updated':
        return 'force belongs to state=updated'
    if not 0 <= params['wait_timeout'] <= LONGEST_WAIT_SECONDS:
        return 'wait_timeout takes 0 to %d seconds' % LONGEST_WAIT_SECONDS
    if params['fetch_dest'] and not params['fetch_logs']:
        return 'fetch_dest belongs to fetch_logs=true'
    return ''


def new_result():
    return dict(changed=False, outcome='', status='', reason='', next_step='', skipped_reason='', busy=False,
                exit_code=0, log_file='', stderr_lines=[])


def inspected(run, params):
    """Reads only (vyrn-update info): the report, also as the fact vyrn_mouse_firmware."""
    result = new_result()
    try:
        found, report, error = inspect(run, params, result['stderr_lines'], result)
    except tool_failed as ended:
        return dict(ended.result, changed=False, failed=True)
    if report is None:
        result['exit_code'] = error.get('exit_code', found.rc) if error else found.rc
        result['busy'] = result['exit_code'] == EXIT_OTHER_COPY
        result['reason'] = (error.get('message', '') if error else
                            'vyrn-update info gave no report (exit code %d)' % found.rc)
        return failed(result)
    result.update(report_fields(report))
    result['exit_code'] = report.get('exit_code', found.rc)
    result['busy'] = report_busy(report)
    facts = report_fields(report)
    facts.update(exit_code=result['exit_code'], busy=result['busy'])
    result['ansible_facts'] = dict(vyrn_mouse_firmware=facts)
    return result


def checked(run, params):
    """Check mode of state=updated: what an update would do, from info alone."""
    result = inspected(run, params)
    result.pop('ansible_facts', None)
    if result.get('failed'):
        if result['busy'] and params['when_busy'] == 'skip':
            result.pop('failed')
            return skipped(result, 'another copy of vyrn-update runs on this host', busy=True)
        if result['busy']:
            result['next_step'] = BUSY_NEXT_STEP
            return failed(result)
        return result
    report = dict(mouse=result.get('mouse', {}), image=result.get('image', {}), exit_code=result['exit_code'])
    if result['busy'] and params['when_busy'] == 'skip':
        return skipped(result, 'another copy of vyrn-update runs on this host', busy=True)
    if result['busy'] and params['when_busy'] == 'fail':
        result['next_step'] = BUSY_NEXT_STEP
        return failed(result, 'another copy of vyrn-update runs on this host')
    # A mouse the update could not reach fails here as it would there.
    if result['exit_code'] != 0:
        if no_mouse(report):
            if params['when_absent'] == 'skip':
                return skipped(result, 'no mouse is plugged in')
            result['next_step'] = NO_MOUSE_NEXT_STEP
        result['reason'] = info_failure(report)
        return failed(result)
    up_to_date = report['mouse'].get('up_to_date', False)
    result['changed'] = params['force'] or not up_to_date
    result['reason'] = ('check mode: the mouse would be written' if result['changed'] else
                        'check mode: this computer already wrote this image into the mouse; nothing would be '
                        'written')
    return result


def with_diff(result, before, after):
    result['diff'] = dict(before=firmware_text(before), after=firmware_text(after))
    return result


def updated(run, params, diff=False):
    """state=updated: vyrn-update flash, then info for the mouse as it is now."""
    result = new_result()
    stderr_lines = result['stderr_lines']
    try:
        before = inspect(run, params, stderr_lines, result, with_digest=False)[1] if diff else None
        flash = ['flash', '--yes'] + image_arguments(params)
        if not params['force']:
            flash.append('--if-needed')
        if params['when_busy'] == 'wait' and params['wait_timeout'] > 0:
            flash += ['--wait', str(params['wait_timeout'])]
        found = read_run(run, flash, stderr_lines, result)
    except tool_failed as ended:
        return dict(ended.result, failed=True)
    outcome = found.last('outcome')
    error = found.last('error')
    # Killed by a signal (the command modules give its negative number), a
    # stop the tool did not report, or (Windows, where a killed program ends
    # with any code) an end without outcome once the mouse was worked on.
    worked_on = found.last('progress') is not None
    killed = (found.rc < 0 or (found.rc >= EXIT_SIGNAL_BASE and error is None)
              or (outcome is None and error is None and worked_on))
    if outcome is not None:
        result.update(changed=bool(outcome.get('changed')), outcome=outcome.get('outcome', ''),
                      status=outcome.get('status', ''), reason=outcome.get('reason', ''),
                      next_step=outcome.get('next_step', ''),
                      exit_code=outcome.get('exit_code', found.rc), log_file=outcome.get('log_file', ''))
        if 'recorded' in outcome:
            result['recorded'] = bool(outcome['recorded'])
        if outcome.get('record_problem'):
            # The next run with this image writes the mouse again: say why now.
            result['warnings'] = ['the host did not record this update (%s); the next run writes the mouse again'
                                  % outcome['record_problem']]
    elif error is not None:
        result.update(reason=error.get('message', ''), exit_code=error.get('exit_code', found.rc))
    else:
        result.update(reason='vyrn-update flash ended without an outcome (exit code %d)' % found.rc,
                      exit_code=found.rc, log_file=found.last_field('log_file'))
    if killed:
        result['changed'] = True
        if not result['next_step']:
            result['next_step'] = KILLED_NEXT_STEP
    if found.rc != result['exit_code']:
        result['reason'] += ' (the reported exit code %s differs from the real %d)' % (result['exit_code'], found.rc)
        result['exit_code'] = found.rc
    result['busy'] = result['exit_code'] == EXIT_OTHER_COPY and not result['changed']

    # The mouse as it is now, for the report; a run that found another copy
    # would only find it again.
    after = None
    if not result['busy']:
        try:
            after = inspect(run, params, stderr_lines, result, with_digest=False)[1]
        except tool_failed as ended:
            return dict(ended.result, failed=True, changed=result['changed'])
        result.update(report_fields(after))
        # A mouse left in its bootloader was changed, whatever the run said.
        if after and after.get('mouse', {}).get('state') == 'bootloader':
            result['changed'] = True
    if diff:
        with_diff(result, before, after)

    if result['busy']:
        if params['when_busy'] == 'skip':
            return skipped(result, 'another copy of vyrn-update runs on this host', busy=True)
        result['next_step'] = result['next_step'] or BUSY_NEXT_STEP
    if (outcome is not None and outcome.get('outcome') == 'no_device' and params['when_absent'] == 'skip'
            and not result['changed']):
        return skipped(result, 'no mouse is plugged in')
    if outcome is None or result['exit_code'] != 0:
        return failed(result, result['reason'] or 'vyrn-update flash failed with exit code %d' % result['exit_code'])
    return result
